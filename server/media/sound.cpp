#include "server/media/sound.h"

#include <cmath>
#include <cstring>

#include "server/media/ffmpeg.h"

namespace server {
namespace {

using namespace ffmpeg;

constexpr double kMaxSeconds = 600;
constexpr int kBitsPerSample = 2;
// Playlists and the like could make FFmpeg open other files.
constexpr char kReadableFormats[] = "mov,aac,mp3,wav,ogg,flac";

Owned<AVFormatContext> openInput(const MemoryFile& file) {
  AVFormatContext* format = file.newFormat().release();
  format->format_whitelist = av_strdup(kReadableFormats);
  if (avformat_open_input(&format, nullptr, nullptr, nullptr) < 0) return nullptr;
  Owned<AVFormatContext> input(format);
  return avformat_find_stream_info(format, nullptr) < 0 ? nullptr : std::move(input);
}

// Turns the packets of one stream into a Sound.
class Decoder {
 public:
  bool open(const AVCodec& codec, const AVStream& stream) {
    context_.reset(avcodec_alloc_context3(&codec));
    if (avcodec_parameters_to_context(context_.get(), stream.codecpar) < 0) return false;
    context_->pkt_timebase = stream.time_base;
    // Speech that is made at half the usual rate gains nothing from more.
    if (context_->sample_rate == sound_.rate / 2) sound_.rate /= 2;
    return avcodec_open2(context_.get(), &codec, nullptr) >= 0;
  }

  // No packet means the end.
  bool feed(const AVPacket* packet) {
    if (avcodec_send_packet(context_.get(), packet) < 0) return false;
    const Owned<AVFrame> frame(av_frame_alloc());
    while (avcodec_receive_frame(context_.get(), frame.get()) >= 0) {
      if (!append(*frame)) return false;
    }
    return true;
  }

  Sound take() { return std::move(sound_); }

 private:
  bool append(AVFrame& frame) {
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
      av_channel_layout_default(&frame.ch_layout, frame.ch_layout.nb_channels);
    }
    const Owned<AVFrame> mono = monoFrame(sound_.rate);
    if (swr_convert_frame(resampler_.get(), mono.get(), &frame) < 0) return false;
    for (const float sample : samplesOf(*mono)) {
      sound_.samples.push_back(std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0);
    }
    return sound_.seconds() <= kMaxSeconds;
  }

  Owned<AVCodecContext> context_;
  Owned<SwrContext> resampler_{swr_alloc()};
  Sound sound_;
};

}  // namespace

namespace ffmpeg {

Owned<AVCodecContext> openAacEncoder(int rate) {
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
  Owned<AVCodecContext> encoder(avcodec_alloc_context3(codec));
  encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
  encoder->sample_rate = rate;
  encoder->bit_rate = rate * kBitsPerSample;
  encoder->time_base = {1, rate};
  encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  av_channel_layout_default(&encoder->ch_layout, 1);
  // Several times quicker than the default, and as good for speech.
  av_opt_set(encoder->priv_data, "aac_coder", "fast", 0);
  check(avcodec_open2(encoder.get(), codec, nullptr));
  return encoder;
}

}  // namespace ffmpeg

std::optional<Sound> decodeSound(std::string_view bytes) {
  MemoryFile file(bytes, false);
  const auto input = openInput(file);
  if (!input) return std::nullopt;
  const AVCodec* codec = nullptr;
  const int stream = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
  Decoder decoder;
  if (stream < 0 || !decoder.open(*codec, *input->streams[stream])) return std::nullopt;

  const Owned<AVPacket> packet(av_packet_alloc());
  while (av_read_frame(input.get(), packet.get()) >= 0) {
    if (packet->stream_index == stream && !decoder.feed(packet.get())) return std::nullopt;
    av_packet_unref(packet.get());
  }
  if (!decoder.feed(nullptr)) return std::nullopt;
  Sound sound = decoder.take();
  if (sound.samples.empty()) return std::nullopt;
  return sound;
}

std::string encodeSound(const Sound& sound) {
  MemoryFile file({}, true);
  const auto output = file.newFormat();
  output->oformat = av_guess_format("ipod", nullptr, nullptr);
  const auto encoder = openAacEncoder(sound.rate);
  AVStream* stream = avformat_new_stream(output.get(), nullptr);
  stream->time_base = encoder->time_base;
  check(avcodec_parameters_from_context(stream->codecpar, encoder.get()));
  check(avformat_write_header(output.get(), nullptr));

  const Owned<AVPacket> packet(av_packet_alloc());
  const auto encode = [&](const AVFrame* frame) {
    check(avcodec_send_frame(encoder.get(), frame));
    while (avcodec_receive_packet(encoder.get(), packet.get()) >= 0) {
      av_packet_rescale_ts(packet.get(), encoder->time_base, stream->time_base);
      check(av_interleaved_write_frame(output.get(), packet.get()));
    }
  };
  const std::span samples(sound.samples);
  for (std::size_t at = 0; at < samples.size(); at += encoder->frame_size) {
    const auto count = std::min<std::size_t>(encoder->frame_size, samples.size() - at);
    encode(monoFrame(sound.rate, samples.subspan(at, count), at).get());
  }
  encode(nullptr);
  check(av_write_trailer(output.get()));
  return file.bytes();
}

}  // namespace server

#include "platform/audio/aac_writer.h"

#include <algorithm>
#include <utility>

#include "platform/audio/ffmpeg.h"

namespace vx {
namespace {

constexpr int kBitRate = 80'000;

}  // namespace

class AacWriter::Encoder {
 public:
  Encoder(int inputRate, int fileRate)
      : resampler_(ffmpeg::mono(), AV_SAMPLE_FMT_FLT, inputRate, fileRate) {
    ok_ = resampler_ && openCodec(fileRate) && openFile();
  }

  void write(std::span<const float> samples) {
    if (!ok_ || samples.empty()) return;
    const auto* plane = reinterpret_cast<const std::uint8_t*>(samples.data());
    resampler_.convert(&plane, static_cast<int>(samples.size()), waiting_);
    encodeWaiting(codec_->frame_size);
  }

  std::optional<std::string> finish() {
    if (!ok_) return std::nullopt;
    resampler_.convert(nullptr, 0, waiting_);
    // A file without any sound could not be played.
    if (encoded_ == 0 && std::ssize(waiting_) < codec_->frame_size) {
      waiting_.resize(codec_->frame_size);
    }
    encodeWaiting(1);
    send(nullptr);
    if (!std::exchange(ok_, false) || av_write_trailer(format_.get()) < 0) return std::nullopt;
    return file_.bytes();
  }

 private:
  bool openCodec(int rate) {
    const AVCodec* aac = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!aac) return false;
    codec_.reset(avcodec_alloc_context3(aac));
    codec_->ch_layout = ffmpeg::mono();
    codec_->sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec_->sample_rate = rate;
    codec_->time_base = {1, rate};
    codec_->bit_rate = kBitRate;
    codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(codec_->priv_data, "aac_coder", "fast", 0);
    return avcodec_open2(codec_.get(), aac, nullptr) >= 0;
  }

  bool openFile() {
    AVFormatContext* format = nullptr;
    if (avformat_alloc_output_context2(&format, nullptr, "ipod", nullptr) < 0) return false;
    format_.reset(format);
    format->pb = file_.io();
    stream_ = avformat_new_stream(format, nullptr);
    stream_->time_base = codec_->time_base;
    return avcodec_parameters_from_context(stream_->codecpar, codec_.get()) >= 0 &&
           avformat_write_header(format, nullptr) >= 0;
  }

  // Encodes frames for as long as `least` samples are waiting.
  void encodeWaiting(std::size_t least) {
    std::span<const float> rest = waiting_;
    while (ok_ && rest.size() >= least) {
      const ffmpeg::Ptr<AVFrame> frame(av_frame_alloc());
      frame->nb_samples = std::min<int>(codec_->frame_size, rest.size());
      frame->format = codec_->sample_fmt;
      frame->ch_layout = ffmpeg::mono();
      frame->pts = encoded_;
      ok_ = av_frame_get_buffer(frame.get(), 0) >= 0;
      if (!ok_) break;
      std::copy_n(rest.begin(), frame->nb_samples, reinterpret_cast<float*>(frame->data[0]));
      rest = rest.subspan(frame->nb_samples);
      encoded_ += frame->nb_samples;
      send(frame.get());
    }
    waiting_.erase(waiting_.begin(), waiting_.end() - rest.size());
  }

  void send(const AVFrame* frame) {
    ok_ = ok_ && avcodec_send_frame(codec_.get(), frame) >= 0;
    while (ok_ && avcodec_receive_packet(codec_.get(), packet_.get()) >= 0) {
      av_packet_rescale_ts(packet_.get(), codec_->time_base, stream_->time_base);
      ok_ = av_interleaved_write_frame(format_.get(), packet_.get()) >= 0;
    }
  }

  ffmpeg::MemoryFile file_;
  ffmpeg::Resampler resampler_;
  ffmpeg::Ptr<AVCodecContext> codec_;
  ffmpeg::Ptr<AVFormatContext> format_;
  ffmpeg::Ptr<AVPacket> packet_{av_packet_alloc()};
  AVStream* stream_ = nullptr;
  std::vector<float> waiting_;
  std::int64_t encoded_ = 0;
  bool ok_ = false;
};

AacWriter::AacWriter(int inputRate, int fileRate)
    : encoder_(std::make_unique<Encoder>(inputRate, fileRate)) {}

AacWriter::~AacWriter() = default;

void AacWriter::write(std::span<const float> samples) { encoder_->write(samples); }

std::optional<std::string> AacWriter::finish() { return encoder_->finish(); }

}  // namespace vx

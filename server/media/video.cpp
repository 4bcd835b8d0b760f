#include "server/media/video.h"

#include <QBuffer>
#include <QImage>

extern "C" {
#include <libswscale/swscale.h>
}

#include "server/media/ffmpeg.h"

namespace server {
namespace {

using namespace ffmpeg;

constexpr char kReadableFormats[] = "mov,matroska,webm";
constexpr int kLargestSide = 4096;
constexpr int kJpegQuality = 85;

struct FreeScaler {
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
using Scaler = std::unique_ptr<SwsContext, FreeScaler>;

Owned<AVCodecContext> openPictureEncoder(const Clip& clip) {
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
  Owned<AVCodecContext> encoder(avcodec_alloc_context3(codec));
  encoder->width = clip.width;
  encoder->height = clip.height;
  encoder->pix_fmt = AV_PIX_FMT_YUV420P;
  encoder->time_base = {1, clip.fps};
  encoder->framerate = {clip.fps, 1};
  encoder->gop_size = clip.fps;
  encoder->bit_rate = 4 * clip.width * clip.height;
  encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  check(avcodec_open2(encoder.get(), codec, nullptr));
  return encoder;
}

class Muxer {
 public:
  Muxer() : file_({}, true), output_(file_.newFormat()) {
    output_->oformat = av_guess_format("mp4", nullptr, nullptr);
  }

  AVStream* add(const AVCodecContext& encoder) {
    AVStream* stream = avformat_new_stream(output_.get(), nullptr);
    stream->time_base = encoder.time_base;
    check(avcodec_parameters_from_context(stream->codecpar, &encoder));
    return stream;
  }

  void begin() { check(avformat_write_header(output_.get(), nullptr)); }

  void encode(AVCodecContext& encoder, AVStream& stream, const AVFrame* frame) {
    check(avcodec_send_frame(&encoder, frame));
    while (avcodec_receive_packet(&encoder, packet_.get()) >= 0) {
      // Otherwise the last picture counts for no time, and the clip ends early.
      if (encoder.codec_type == AVMEDIA_TYPE_VIDEO && packet_->duration <= 0) packet_->duration = 1;
      av_packet_rescale_ts(packet_.get(), encoder.time_base, stream.time_base);
      packet_->stream_index = stream.index;
      check(av_interleaved_write_frame(output_.get(), packet_.get()));
    }
  }

  std::string finish() {
    check(av_write_trailer(output_.get()));
    return file_.bytes();
  }

 private:
  MemoryFile file_;
  Owned<AVFormatContext> output_;
  Owned<AVPacket> packet_{av_packet_alloc()};
};

}  // namespace

std::string encodeVideo(const Clip& clip) {
  Muxer muxer;
  const auto pictures = openPictureEncoder(clip);
  AVStream* pictureStream = muxer.add(*pictures);
  Owned<AVCodecContext> sound;
  AVStream* soundStream = nullptr;
  if (!clip.voice.samples.empty()) {
    sound = openAacEncoder(clip.voice.rate);
    soundStream = muxer.add(*sound);
  }
  muxer.begin();

  const Scaler scaler(sws_getContext(clip.width, clip.height, AV_PIX_FMT_RGB24, clip.width,
                                     clip.height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr,
                                     nullptr, nullptr));
  std::vector<std::uint8_t> rgb(std::size_t(clip.width) * clip.height * 3);
  const int stride = clip.width * 3;
  // Pictures and sound go in turns, so that the file interleaves them as a player reads them.
  const std::span samples(clip.voice.samples);
  std::size_t heard = 0;
  for (int index = 0; index <= clip.frames; ++index) {
    if (sound) {
      const auto until = std::min(
          samples.size(), std::size_t(std::llround(double(index) / clip.fps * clip.voice.rate)));
      while (heard + sound->frame_size <= until ||
             (index == clip.frames && heard < samples.size())) {
        const auto count = std::min<std::size_t>(sound->frame_size, samples.size() - heard);
        muxer.encode(*sound, *soundStream,
                     monoFrame(clip.voice.rate, samples.subspan(heard, count), heard).get());
        heard += count;
      }
    }
    if (index == clip.frames) break;
    std::ranges::fill(rgb, 0);
    clip.draw(index, rgb.data(), stride);
    Owned<AVFrame> frame(av_frame_alloc());
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = clip.width;
    frame->height = clip.height;
    frame->pts = index;
    check(av_frame_get_buffer(frame.get(), 0));
    const std::uint8_t* source[] = {rgb.data()};
    sws_scale(scaler.get(), source, &stride, 0, clip.height, frame->data, frame->linesize);
    muxer.encode(*pictures, *pictureStream, frame.get());
  }
  muxer.encode(*pictures, *pictureStream, nullptr);
  if (sound) muxer.encode(*sound, *soundStream, nullptr);
  return muxer.finish();
}

std::optional<std::string> firstFrameJpeg(std::string_view bytes) {
  MemoryFile file(bytes, false);
  auto input = file.newFormat();
  input->format_whitelist = av_strdup(kReadableFormats);
  AVFormatContext* context = input.release();
  if (avformat_open_input(&context, nullptr, nullptr, nullptr) < 0) return std::nullopt;
  input.reset(context);
  if (avformat_find_stream_info(context, nullptr) < 0) return std::nullopt;
  const AVCodec* codec = nullptr;
  const int index = av_find_best_stream(context, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (index < 0) return std::nullopt;
  Owned<AVCodecContext> decoder(avcodec_alloc_context3(codec));
  if (avcodec_parameters_to_context(decoder.get(), context->streams[index]->codecpar) < 0 ||
      avcodec_open2(decoder.get(), codec, nullptr) < 0) {
    return std::nullopt;
  }
  const Owned<AVPacket> packet(av_packet_alloc());
  const Owned<AVFrame> frame(av_frame_alloc());
  bool decoded = false;
  while (!decoded && av_read_frame(context, packet.get()) >= 0) {
    if (packet->stream_index == index && avcodec_send_packet(decoder.get(), packet.get()) >= 0) {
      decoded = avcodec_receive_frame(decoder.get(), frame.get()) >= 0;
    }
    av_packet_unref(packet.get());
  }
  if (!decoded) {
    avcodec_send_packet(decoder.get(), nullptr);
    decoded = avcodec_receive_frame(decoder.get(), frame.get()) >= 0;
  }
  if (!decoded || frame->width <= 0 || frame->height <= 0) return std::nullopt;
  if (std::max(frame->width, frame->height) > kLargestSide) return std::nullopt;

  QImage image(frame->width, frame->height, QImage::Format_RGB888);
  const Scaler scaler(sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format),
                                     frame->width, frame->height, AV_PIX_FMT_RGB24, SWS_BILINEAR,
                                     nullptr, nullptr, nullptr));
  if (!scaler) return std::nullopt;
  std::uint8_t* target[] = {image.bits()};
  const int stride = int(image.bytesPerLine());
  sws_scale(scaler.get(), frame->data, frame->linesize, 0, frame->height, target, &stride);
  QBuffer out;
  image.save(&out, "jpeg", kJpegQuality);
  return out.data().toStdString();
}

}  // namespace server

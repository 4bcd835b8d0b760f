#include "platform/audio/video_decoder.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/ffmpeg.h"
#include "platform/files.h"

namespace vx {
namespace {

// Playlists and the like, which name other files, are not among these.
constexpr auto kFormats = "mov,matroska,webm";
constexpr auto kCodecs = "h264,hevc,mpeg4,vp8,vp9,libvpx,libvpx-vp9,av1,libdav1d,mjpeg";
constexpr int kLargestSide = 4096;
constexpr double kLongestVideo = 60 * 60;
// Frame times are rounded by the container.
constexpr double kSlack = 1e-3;

}  // namespace

// What only the worker touches.
struct VideoDecoder::Stream {
  explicit Stream(std::string bytes) : file(std::move(bytes)) {}

  ffmpeg::MemoryFile file;
  ffmpeg::Ptr<AVFormatContext> format;
  AVStream* stream = nullptr;
  ffmpeg::Ptr<AVCodecContext> codec;
  ffmpeg::Ptr<AVPacket> packet{av_packet_alloc()};
  ffmpeg::Ptr<AVFrame> frame{av_frame_alloc()};
  ffmpeg::Ptr<SwsContext> scaler;
  int outWidth = 0;
  int outHeight = 0;
  bool flushed = false;
  double skipTo = -1;

  double tick() const { return av_q2d(stream->time_base); }

  double frameLength() const {
    const AVRational rate = stream->avg_frame_rate;
    return rate.num > 0 && rate.den > 0 ? av_q2d({rate.den, rate.num}) : 1.0 / 30;
  }

  bool open(int width, int height) {
    format = ffmpeg::openInput(file, kFormats, kCodecs);
    auto input = format ? ffmpeg::openStream(*format, AVMEDIA_TYPE_VIDEO, kCodecs) : std::nullopt;
    if (!input) return false;
    stream = input->stream;
    codec = std::move(input->codec);
    const int sourceWidth = codec->width;
    const int sourceHeight = codec->height;
    if (sourceWidth <= 0 || sourceHeight <= 0) return false;
    if (std::max(sourceWidth, sourceHeight) > kLargestSide) return false;
    const double scale = std::min(double(width) / sourceWidth, double(height) / sourceHeight);
    outWidth = std::max(1, int(std::lround(sourceWidth * scale)));
    outHeight = std::max(1, int(std::lround(sourceHeight * scale)));
    return true;
  }

  // The longer of the pictures and the whole, which may hold a longer sound.
  double duration() const {
    const double pictures = stream->duration > 0 ? stream->duration * tick() : 0;
    const double whole = format->duration > 0 ? double(format->duration) / AV_TIME_BASE : 0;
    return std::max(pictures, whole);
  }

  void seek(double time) {
    const auto target = std::llround(time / tick());
    if (av_seek_frame(format.get(), stream->index, target, AVSEEK_FLAG_BACKWARD) < 0) {
      av_seek_frame(format.get(), stream->index, 0, AVSEEK_FLAG_BACKWARD);
    }
    avcodec_flush_buffers(codec.get());
    flushed = false;
    skipTo = time;
  }

  // Nothing at the end. A damaged packet is passed over.
  std::optional<VideoFrame> next() {
    for (;;) {
      while (avcodec_receive_frame(codec.get(), frame.get()) < 0) {
        if (flushed) return std::nullopt;
        if (!nextPacket()) {
          avcodec_send_packet(codec.get(), nullptr);
          flushed = true;
          continue;
        }
        avcodec_send_packet(codec.get(), packet.get());
      }
      const std::int64_t stamp = frame->best_effort_timestamp;
      const double time = stamp == AV_NOPTS_VALUE ? 0 : stamp * tick();
      // Frames that end before the place sought are only needed to decode the rest.
      if (skipTo >= 0 && time + frameLength() <= skipTo + kSlack) continue;
      skipTo = -1;
      if (auto picture = scaled(time)) return picture;
    }
  }

 private:
  bool nextPacket() { return ffmpeg::nextPacket(*format, *stream, *packet); }

  std::optional<VideoFrame> scaled(double time) {
    if (frame->width <= 0 || frame->height <= 0) return std::nullopt;
    // The same scaler serves every frame of the same size and format.
    scaler.reset(sws_getCachedContext(scaler.release(), frame->width, frame->height,
                                      AVPixelFormat(frame->format), outWidth, outHeight,
                                      AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) return std::nullopt;
    VideoFrame out{time, outWidth, outHeight,
                   std::vector<std::uint8_t>(std::size_t(outWidth) * outHeight * 4)};
    std::uint8_t* planes[] = {out.pixels.data(), nullptr, nullptr, nullptr};
    const int strides[] = {outWidth * 4, 0, 0, 0};
    sws_scale(scaler.get(), frame->data, frame->linesize, 0, frame->height, planes, strides);
    return out;
  }
};

VideoDecoder::VideoDecoder(std::string path, int width, int height, std::size_t ahead)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      ahead_(std::max<std::size_t>(1, ahead)) {
  worker_ = std::thread([this, path = std::move(path)] { run(path); });
}

VideoDecoder::~VideoDecoder() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  worker_.join();
}

VideoDecoder::State VideoDecoder::state() const {
  const std::scoped_lock lock(mutex_);
  return state_;
}

double VideoDecoder::duration() const {
  const std::scoped_lock lock(mutex_);
  return duration_;
}

bool VideoDecoder::settledLocked() const {
  if (state_ == State::failed || stopping_) return true;
  if (state_ == State::opening || seekTo_) return false;
  return !frames_.empty() || endOfStream_;
}

std::optional<VideoFrame> VideoDecoder::take(double time, bool orNext, bool wait) {
  std::unique_lock lock(mutex_);
  std::optional<VideoFrame> taken;
  for (;;) {
    if (!seekTo_) {
      while (!frames_.empty() && frames_.front().time <= time + kSlack) {
        taken = std::move(frames_.front());
        frames_.pop_front();
        changed_.notify_all();
      }
    }
    if (!wait || settledLocked()) break;
    changed_.wait(lock);
  }
  if (!taken && orNext && !seekTo_ && !frames_.empty()) {
    taken = std::move(frames_.front());
    frames_.pop_front();
    changed_.notify_all();
  }
  return taken;
}

void VideoDecoder::seek(double time) {
  {
    const std::scoped_lock lock(mutex_);
    seekTo_ = std::max(0.0, time);
    frames_.clear();
    endOfStream_ = false;
  }
  changed_.notify_all();
}

void VideoDecoder::setAhead(std::size_t ahead) {
  {
    const std::scoped_lock lock(mutex_);
    ahead_ = std::max<std::size_t>(1, ahead);
  }
  changed_.notify_all();
}

bool VideoDecoder::isDrained() const {
  const std::scoped_lock lock(mutex_);
  return state_ == State::ready && !seekTo_ && endOfStream_ && frames_.empty();
}

void VideoDecoder::run(std::string path) {
  auto bytes = readFile(path);
  std::optional<Stream> stream;
  if (bytes) stream.emplace(std::move(*bytes));
  const bool opened = stream && stream->open(width_, height_);
  const double length = opened ? stream->duration() : 0;
  {
    const std::scoped_lock lock(mutex_);
    const bool sane = opened && length >= 0 && length < kLongestVideo;
    state_ = sane ? State::ready : State::failed;
    duration_ = length;
  }
  changed_.notify_all();
  if (state() == State::failed) return;

  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] {
      return stopping_ || seekTo_ || (frames_.size() < ahead_ && !endOfStream_);
    });
    if (stopping_) return;
    const std::optional<double> target = std::exchange(seekTo_, std::nullopt);
    // Told while the lock is let go, a seek stays pending and the frame decoded meanwhile goes.
    lock.unlock();
    if (target) stream->seek(*target);
    auto frame = stream->next();
    lock.lock();
    if (seekTo_) continue;
    if (frame) {
      frames_.push_back(std::move(*frame));
    } else {
      endOfStream_ = true;
    }
    changed_.notify_all();
  }
}

}  // namespace vx

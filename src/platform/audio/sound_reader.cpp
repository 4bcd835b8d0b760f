#include "platform/audio/sound_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <optional>

#include "platform/audio/ffmpeg.h"
#include "platform/audio/notes.h"
#include "platform/files.h"

namespace vx {
namespace {

// Playlists and the like, which name other files, are not among these.
constexpr auto kFormats = "mov,aac,mp3,wav";
constexpr auto kCodecs = "aac,mp3float,mp3,pcm_u8,pcm_s16le,pcm_s24le,pcm_s32le,pcm_f32le";
constexpr int kLowestRate = 4000;
constexpr int kHighestRate = 192'000;
constexpr double kLongestSound = 24 * 60 * 60;
// A packet decodes rightly only after the few before it, which for AAC begin before time 0.
constexpr double kRunUp = 0.2;

class Decoder : public SoundReader {
 public:
  Decoder(std::string path, std::string bytes) : path_(std::move(path)), file_(std::move(bytes)) {}

  bool start() { return openFormat() && openCodec() && measure() && decodeMore(); }

  const std::string& path() const override { return path_; }
  double duration() const override { return duration_; }

  std::size_t read(std::span<float> samples) override {
    while (decoded_.size() < samples.size() && decodeMore()) {
    }
    const std::size_t count = std::min(samples.size(), decoded_.size());
    std::copy_n(decoded_.begin(), count, samples.begin());
    decoded_.erase(decoded_.begin(), decoded_.begin() + count);
    return count;
  }

  void seek(double seconds) override {
    const auto time = std::llround((seconds - kRunUp) / tick());
    if (av_seek_frame(format_.get(), stream_->index, time, AVSEEK_FLAG_BACKWARD) < 0) {
      av_seek_frame(format_.get(), stream_->index, time, 0);
    }
    avcodec_flush_buffers(codec_.get());
    resampler_.reset();
    decoded_.clear();
    skipTo_ = seconds;
  }

 private:
  double tick() const { return av_q2d(stream_->time_base); }

  bool openFormat() {
    format_ = ffmpeg::openInput(file_, kFormats, kCodecs);
    return format_ != nullptr;
  }

  bool openCodec() {
    auto input = ffmpeg::openStream(*format_, AVMEDIA_TYPE_AUDIO, kCodecs);
    if (!input) return false;
    stream_ = input->stream;
    codec_ = std::move(input->codec);
    return true;
  }

  // Goes by the packets that are there: a header may be missing, or promise more than arrived.
  bool measure() {
    double length = 0;
    while (nextPacket()) length += packet_->duration * tick();
    const bool stated = format_->duration_estimation_method != AVFMT_DURATION_FROM_BITRATE;
    duration_ =
        stated && stream_->duration > 0 ? std::min(length, stream_->duration * tick()) : length;
    if (!(duration_ > 0 && duration_ < kLongestSound)) return false;
    seek(0);
    return true;
  }

  bool nextPacket() { return ffmpeg::nextPacket(*format_, *stream_, *packet_); }

  // False at the end. A damaged packet is passed over.
  bool decodeMore() {
    while (avcodec_receive_frame(codec_.get(), frame_.get()) < 0) {
      if (!nextPacket()) {
        if (resampler_) resampler_->convert(nullptr, 0, decoded_);
        resampler_.reset();
        return false;
      }
      avcodec_send_packet(codec_.get(), packet_.get());
    }
    return takeFrame();
  }

  bool takeFrame() {
    const AVFrame& frame = *frame_;
    if (frame.sample_rate < kLowestRate || frame.sample_rate > kHighestRate) return false;
    const std::array form{frame.ch_layout.nb_channels, frame.format, frame.sample_rate};
    if (!resampler_ || form != form_) {
      form_ = form;
      resampler_.emplace(frame.ch_layout, AVSampleFormat(frame.format), frame.sample_rate, kRate);
    }
    resampler_->convert(const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples,
                        decoded_);
    if (skipTo_ > 0 && frame.pts != AV_NOPTS_VALUE) {
      const double early = (skipTo_ - frame.pts * tick()) * kRate;
      const auto count = static_cast<std::size_t>(std::clamp<double>(early, 0, decoded_.size()));
      decoded_.erase(decoded_.begin(), decoded_.begin() + count);
      if (!decoded_.empty()) skipTo_ = 0;
    }
    return bool(*resampler_);
  }

  const std::string path_;
  double duration_ = 0;
  ffmpeg::MemoryFile file_;
  ffmpeg::Ptr<AVFormatContext> format_;
  AVStream* stream_ = nullptr;
  ffmpeg::Ptr<AVCodecContext> codec_;
  ffmpeg::Ptr<AVPacket> packet_{av_packet_alloc()};
  ffmpeg::Ptr<AVFrame> frame_{av_frame_alloc()};
  std::optional<ffmpeg::Resampler> resampler_;
  std::array<int, 3> form_{};  // channels, sample format and rate that the resampler takes
  std::vector<float> decoded_;
  double skipTo_ = 0;
};

std::optional<std::string> bytesOf(const std::string& path) {
  if (auto bytes = readFile(path)) return bytes;
  const auto score = readFile(std::filesystem::path(path).replace_extension(".notes"));
  if (!score) return std::nullopt;
  return wavFile(synthesize(*score, SoundReader::kRate), SoundReader::kRate);
}

}  // namespace

std::shared_ptr<SoundReader> SoundReader::open(const std::string& path) {
  auto bytes = bytesOf(path);
  if (!bytes) return nullptr;
  const auto decoder = std::make_shared<Decoder>(path, std::move(*bytes));
  return decoder->start() ? decoder : nullptr;
}

}  // namespace vx

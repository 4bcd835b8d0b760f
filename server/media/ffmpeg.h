// Owning handles for FFmpeg's objects; only for the sound modules of this folder.
#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace server::ffmpeg {

struct Free {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
  void operator()(AVFilterGraph* graph) const { avfilter_graph_free(&graph); }
  void operator()(SwrContext* resampler) const { swr_free(&resampler); }
  void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
  void operator()(AVIOContext* io) const {
    av_freep(&io->buffer);
    avio_context_free(&io);
  }
};

template <typename T>
using Owned = std::unique_ptr<T, Free>;

// For calls that fail only through a fault of ours.
inline void check(int result) {
  if (result >= 0) return;
  char text[AV_ERROR_MAX_STRING_SIZE];
  throw std::runtime_error(av_make_error_string(text, sizeof text, result));
}

// A frame of one channel of floats, without samples yet.
inline Owned<AVFrame> monoFrame(int rate) {
  Owned<AVFrame> frame(av_frame_alloc());
  frame->format = AV_SAMPLE_FMT_FLTP;
  frame->sample_rate = rate;
  av_channel_layout_default(&frame->ch_layout, 1);
  return frame;
}

inline std::span<float> samplesOf(const AVFrame& frame) {
  return {reinterpret_cast<float*>(frame.data[0]), static_cast<std::size_t>(frame.nb_samples)};
}

inline Owned<AVFrame> monoFrame(int rate, std::span<const float> samples, std::int64_t position) {
  Owned<AVFrame> frame = monoFrame(rate);
  frame->nb_samples = static_cast<int>(samples.size());
  frame->pts = position;
  check(av_frame_get_buffer(frame.get(), 0));
  std::ranges::copy(samples, samplesOf(*frame).begin());
  return frame;
}

constexpr int kIoBufferBytes = 16 << 10;

// A file in memory for FFmpeg to read or write.
class MemoryFile {
 public:
  MemoryFile(std::string_view bytes, bool writable)
      : bytes_(bytes),
        io_(avio_alloc_context(static_cast<unsigned char*>(av_malloc(kIoBufferBytes)),
                               kIoBufferBytes, writable, this, read, write, seek)) {
    av_log_set_level(AV_LOG_FATAL);
  }

  Owned<AVFormatContext> newFormat() const {
    Owned<AVFormatContext> format(avformat_alloc_context());
    format->pb = io_.get();
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    return format;
  }

  const std::string& bytes() const { return bytes_; }

 private:
  static int read(void* self, std::uint8_t* buffer, int size) {
    auto& file = *static_cast<MemoryFile*>(self);
    if (file.position_ >= file.bytes_.size()) return AVERROR_EOF;
    const auto count = file.bytes_.copy(reinterpret_cast<char*>(buffer), size, file.position_);
    file.position_ += count;
    return static_cast<int>(count);
  }

  static int write(void* self, std::uint8_t* buffer, int size) {
    auto& file = *static_cast<MemoryFile*>(self);
    file.bytes_.resize(std::max(file.bytes_.size(), file.position_ + size));
    std::memcpy(file.bytes_.data() + file.position_, buffer, size);
    file.position_ += size;
    return size;
  }

  static std::int64_t seek(void* self, std::int64_t offset, int whence) {
    auto& file = *static_cast<MemoryFile*>(self);
    if (whence == AVSEEK_SIZE) return std::ssize(file.bytes_);
    if (whence != SEEK_SET || offset < 0) return -1;
    file.position_ = offset;
    return offset;
  }

  std::string bytes_;
  std::size_t position_ = 0;
  Owned<AVIOContext> io_;
};

// Mono AAC for an MP4 file.
Owned<AVCodecContext> openAacEncoder(int rate);

}  // namespace server::ffmpeg

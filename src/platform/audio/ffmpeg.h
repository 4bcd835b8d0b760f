// Owners for FFmpeg's objects, and a file in memory for it to read or write.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/ffmpeg_functions.h"

namespace vx::ffmpeg {

struct Free {
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  void operator()(SwrContext* resampler) const { swr_free(&resampler); }
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
  void operator()(AVFormatContext* format) const {
    format->iformat ? avformat_close_input(&format) : avformat_free_context(format);
  }
  void operator()(AVIOContext* io) const {
    av_freep(&io->buffer);
    avio_context_free(&io);
  }
};

template <class T>
using Ptr = std::unique_ptr<T, Free>;

class MemoryFile {
 public:
  // An empty one to write, and one to read.
  MemoryFile() : MemoryFile("", true) {}
  explicit MemoryFile(std::string bytes) : MemoryFile(std::move(bytes), false) {}
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  AVIOContext* io() const { return io_.get(); }
  const std::string& bytes() const { return bytes_; }

 private:
  MemoryFile(std::string bytes, bool writable);
  static int read(void* self, std::uint8_t* buffer, int size);
  static int write(void* self, std::uint8_t* buffer, int size);
  static std::int64_t seek(void* self, std::int64_t offset, int whence);

  std::string bytes_;
  std::size_t position_ = 0;
  Ptr<AVIOContext> io_;
};

// Turns sound of any form into mono floats at one rate.
class Resampler {
 public:
  Resampler(const AVChannelLayout& layout, AVSampleFormat format, int fromRate, int toRate);
  explicit operator bool() const { return context_ != nullptr; }

  // Appends to `out`. Null `planes` bring out what is still held back.
  void convert(const std::uint8_t** planes, int count, std::vector<float>& out);

 private:
  Ptr<SwrContext> context_;
};

AVChannelLayout mono();

// The file as one of `formats`, FFmpeg's names, which can name no other file; null when it is none.
Ptr<AVFormatContext> openInput(const MemoryFile& file, const char* formats, const char* codecs);

// The best stream of a kind, and its decoder; nothing when there is none.
struct InputStream {
  AVStream* stream = nullptr;
  Ptr<AVCodecContext> codec;
};
std::optional<InputStream> openStream(AVFormatContext& format, AVMediaType kind,
                                      const char* codecs);

// The stream's next packet; false at the end.
bool nextPacket(AVFormatContext& format, const AVStream& stream, AVPacket& packet);

}  // namespace vx::ffmpeg

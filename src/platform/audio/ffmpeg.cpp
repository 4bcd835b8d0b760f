#include "platform/audio/ffmpeg.h"

#include <algorithm>

namespace vx::ffmpeg {
namespace {

constexpr int kBufferSize = 16 << 10;

int refuseOtherFiles(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
  return AVERROR(EPERM);
}

}  // namespace

MemoryFile::MemoryFile(std::string bytes, bool writable) : bytes_(std::move(bytes)) {
  // A broken download is the caller's to report.
  av_log_set_level(AV_LOG_QUIET);
  auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
  io_.reset(avio_alloc_context(buffer, kBufferSize, writable, this, read, write, seek));
}

int MemoryFile::read(void* self, std::uint8_t* buffer, int size) {
  auto& file = *static_cast<MemoryFile*>(self);
  if (file.position_ >= file.bytes_.size()) return AVERROR_EOF;
  const auto count = file.bytes_.copy(reinterpret_cast<char*>(buffer), size, file.position_);
  file.position_ += count;
  return static_cast<int>(count);
}

int MemoryFile::write(void* self, std::uint8_t* buffer, int size) {
  auto& file = *static_cast<MemoryFile*>(self);
  file.bytes_.resize(std::max(file.bytes_.size(), file.position_ + size));
  std::copy_n(buffer, size, file.bytes_.data() + file.position_);
  file.position_ += size;
  return size;
}

std::int64_t MemoryFile::seek(void* self, std::int64_t offset, int whence) {
  auto& file = *static_cast<MemoryFile*>(self);
  if (whence == AVSEEK_SIZE) return std::ssize(file.bytes_);
  if (whence != SEEK_SET || offset < 0) return AVERROR(EINVAL);
  file.position_ = offset;
  return offset;
}

Resampler::Resampler(const AVChannelLayout& layout, AVSampleFormat format, int fromRate,
                     int toRate) {
  AVChannelLayout from{};
  AVChannelLayout to = mono();
  av_channel_layout_default(&from, layout.nb_channels);
  SwrContext* context = nullptr;
  swr_alloc_set_opts2(&context, &to, AV_SAMPLE_FMT_FLT, toRate, &from, format, fromRate, 0,
                      nullptr);
  context_.reset(context);
  // Floats are otherwise mixed down louder than they were.
  if (context) av_opt_set_double(context, "rematrix_maxval", 1, 0);
  if (context && swr_init(context) < 0) context_.reset();
}

void Resampler::convert(const std::uint8_t** planes, int count, std::vector<float>& out) {
  const int room = context_ ? swr_get_out_samples(context_.get(), count) : 0;
  if (room <= 0) return;
  const std::size_t start = out.size();
  out.resize(start + room);
  auto* target = reinterpret_cast<std::uint8_t*>(out.data() + start);
  out.resize(start + std::max(0, swr_convert(context_.get(), &target, room, planes, count)));
}

AVChannelLayout mono() {
  AVChannelLayout layout{};
  av_channel_layout_default(&layout, 1);
  return layout;
}

Ptr<AVFormatContext> openInput(const MemoryFile& file, const char* formats, const char* codecs) {
  AVFormatContext* format = avformat_alloc_context();
  format->pb = file.io();
  format->io_open = refuseOtherFiles;
  format->format_whitelist = av_strdup(formats);
  format->codec_whitelist = av_strdup(codecs);
  // On a failure this frees the context.
  if (avformat_open_input(&format, "", nullptr, nullptr) < 0) return nullptr;
  Ptr<AVFormatContext> input(format);
  return avformat_find_stream_info(format, nullptr) >= 0 ? std::move(input) : nullptr;
}

std::optional<InputStream> openStream(AVFormatContext& format, AVMediaType kind,
                                      const char* codecs) {
  const AVCodec* decoder = nullptr;
  const int index = av_find_best_stream(&format, kind, -1, -1, &decoder, 0);
  if (index < 0) return std::nullopt;
  InputStream input{format.streams[index], Ptr<AVCodecContext>(avcodec_alloc_context3(decoder))};
  input.codec->codec_whitelist = av_strdup(codecs);
  input.codec->pkt_timebase = input.stream->time_base;
  if (avcodec_parameters_to_context(input.codec.get(), input.stream->codecpar) < 0 ||
      avcodec_open2(input.codec.get(), decoder, nullptr) < 0) {
    return std::nullopt;
  }
  return input;
}

bool nextPacket(AVFormatContext& format, const AVStream& stream, AVPacket& packet) {
  do {
    av_packet_unref(&packet);
    if (av_read_frame(&format, &packet) < 0) return false;
  } while (packet.stream_index != stream.index);
  return true;
}

}  // namespace vx::ffmpeg

// Owning handles for FFmpeg's objects; only for the sound modules of this folder.
#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>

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

}  // namespace server::ffmpeg

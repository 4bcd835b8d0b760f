// FFmpeg's functions, bound at their first call. Linked the usual way, its hundred-odd libraries
// would add some 50 ms and 20 MiB to every start, before any sound is needed. Inside our namespace
// these names hide FFmpeg's own; one that is missing from the list fails to link.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/loaded_function.h"

namespace vx {
namespace ffmpeg {

// Loads the libraries if need be. Throws when they, or the function, are not there.
void* addressOf(const char* function);

}  // namespace ffmpeg

#define VX_FFMPEG(name) VX_LOADED_FUNCTION(ffmpeg::addressOf, name)
VX_FFMPEG(av_channel_layout_default);
VX_FFMPEG(av_find_best_stream);
VX_FFMPEG(av_frame_alloc);
VX_FFMPEG(av_frame_free);
VX_FFMPEG(av_frame_get_buffer);
VX_FFMPEG(av_freep);
VX_FFMPEG(av_interleaved_write_frame);
VX_FFMPEG(av_log_set_level);
VX_FFMPEG(av_malloc);
VX_FFMPEG(av_opt_set);
VX_FFMPEG(av_opt_set_double);
VX_FFMPEG(av_packet_alloc);
VX_FFMPEG(av_packet_free);
VX_FFMPEG(av_packet_rescale_ts);
VX_FFMPEG(av_packet_unref);
VX_FFMPEG(av_read_frame);
VX_FFMPEG(av_seek_frame);
VX_FFMPEG(av_strdup);
VX_FFMPEG(av_write_trailer);
VX_FFMPEG(avcodec_alloc_context3);
VX_FFMPEG(avcodec_find_encoder);
VX_FFMPEG(avcodec_flush_buffers);
VX_FFMPEG(avcodec_free_context);
VX_FFMPEG(avcodec_open2);
VX_FFMPEG(avcodec_parameters_from_context);
VX_FFMPEG(avcodec_parameters_to_context);
VX_FFMPEG(avcodec_receive_frame);
VX_FFMPEG(avcodec_receive_packet);
VX_FFMPEG(avcodec_send_frame);
VX_FFMPEG(avcodec_send_packet);
VX_FFMPEG(avformat_alloc_context);
VX_FFMPEG(avformat_alloc_output_context2);
VX_FFMPEG(avformat_close_input);
VX_FFMPEG(avformat_find_stream_info);
VX_FFMPEG(avformat_free_context);
VX_FFMPEG(avformat_new_stream);
VX_FFMPEG(avformat_open_input);
VX_FFMPEG(avformat_write_header);
VX_FFMPEG(avio_alloc_context);
VX_FFMPEG(avio_context_free);
VX_FFMPEG(swr_alloc_set_opts2);
VX_FFMPEG(swr_convert);
VX_FFMPEG(swr_free);
VX_FFMPEG(swr_get_out_samples);
VX_FFMPEG(swr_init);
VX_FFMPEG(sws_freeContext);
VX_FFMPEG(sws_getCachedContext);
VX_FFMPEG(sws_scale);
#undef VX_FFMPEG

}  // namespace vx

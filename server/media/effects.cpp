// The voice effects of sound.h, as chains of FFmpeg filters.
#include "server/media/ffmpeg.h"
#include "server/media/sound.h"

namespace server {
namespace {

using namespace ffmpeg;

constexpr double kHigherPitch = 1.45;
constexpr double kLowerPitch = 0.72;

// Plays faster or slower, then stretches the result back to its length.
std::string pitch(double factor, int rate) {
  const std::string from = std::to_string(rate);
  const std::string to = std::to_string(static_cast<int>(rate * factor));
  return "asetrate=" + to + ",aresample=" + from + ",atempo=" + from + "/" + to;
}

std::optional<std::string> filtersOf(std::string_view effect, int rate) {
  if (effect == "no") return "anull";
  if (effect == "female") return pitch(kHigherPitch, rate);
  if (effect == "male") return pitch(kLowerPitch, rate);
  // Dropping every phase leaves one buzzing note that still forms the words.
  if (effect == "robot") {
    return "afftfilt=real='hypot(re,im)*cos(PI*b)':imag=0:win_size=1024:overlap=0.7";
  }
  if (effect == "echo") return "aecho=0.9:0.8:130|260|390:0.5|0.3|0.15";
  return std::nullopt;
}

}  // namespace

std::optional<Sound> applyEffect(const Sound& sound, std::string_view effect) {
  const auto filters = filtersOf(effect, sound.rate);
  if (!filters) return std::nullopt;

  const std::string rate = std::to_string(sound.rate);
  const std::string chain = "abuffer=sample_fmt=fltp:channel_layout=mono:sample_rate=" + rate +
                            "," + *filters + ",aformat=fltp:" + rate + ":mono,abuffersink";
  const Owned<AVFilterGraph> graph(avfilter_graph_alloc());
  graph->nb_threads = 1;
  AVFilterInOut* openInputs = nullptr;
  AVFilterInOut* openOutputs = nullptr;
  check(avfilter_graph_parse2(graph.get(), chain.c_str(), &openInputs, &openOutputs));
  AVFilterContext* source = graph->filters[0];
  AVFilterContext* sink = graph->filters[graph->nb_filters - 1];
  check(avfilter_graph_config(graph.get(), nullptr));

  check(av_buffersrc_add_frame(source, monoFrame(sound.rate, sound.samples, 0).get()));
  check(av_buffersrc_add_frame(source, nullptr));
  Sound result{.rate = sound.rate};
  const Owned<AVFrame> frame(av_frame_alloc());
  while (av_buffersink_get_frame(sink, frame.get()) >= 0) {
    for (const float sample : samplesOf(*frame)) {
      result.samples.push_back(std::clamp(sample, -1.0f, 1.0f));
    }
    av_frame_unref(frame.get());
  }
  // Stretching gains or loses a few hundredths of a second; only an echo really lasts longer.
  if (effect != "echo") result.samples.resize(sound.samples.size());
  return result;
}

}  // namespace server

// Video cards on home: the frame while one plays, and the decoders and memory of a long list.
#include <benchmark/benchmark.h>

#include "bench_phone.h"

namespace vx::bench {
namespace {

constexpr auto kFeed = "/timeline/home_timeline.php";
constexpr int kVideoType = 6;
constexpr int kFeedLength = 20;
constexpr int kWarmFrames = 180;
constexpr double kScrollStep = 40;  // per frame, in units

}  // namespace

// Twenty posts: videos only, or voices and pictures under one video or under one more picture.
Json videoFeed(const Json& page, bool allVideos, bool videoOnTop) {
  const auto postsOf = [&](bool videos) {
    std::vector<Json> posts;
    for (const Json& post : page["tweets"].items()) {
      const int type = post["type"].intOr(-1);
      if (videos ? type == kVideoType : type >= 0 && type <= 3) posts.push_back(post);
    }
    if (posts.empty()) test::failTest("The server's home timeline lacks posts of a kind.");
    return posts;
  };
  const std::vector<Json> videos = postsOf(true);
  const std::vector<Json> others = postsOf(false);
  std::vector<Json> posts;
  for (int id = kFeedLength; id > 0; --id) {
    const int index = kFeedLength - id;
    const bool video = allVideos || (videoOnTop && index == 0);
    const Json& post = video ? videos[index % videos.size()] : others[index % others.size()];
    posts.push_back(post.with("mid", id).with("original_mid", id));
  }
  return Json::object({{"tweets", Json::array(posts)}, {"since_id", kFeedLength}, {"max_id", 1}});
}

namespace {

void serveFeed(BenchPhone& phone, bool allVideos, bool videoOnTop) {
  phone.forwarder().rewrite[kFeed] = [=, served = false](const Json& page) mutable {
    if (std::exchange(served, true)) return Json::object({{"tweets", Json::array()}});
    return videoFeed(page, allVideos, videoOnTop);
  };
}

// Home at rest, its top card playing: a 640 x 640 video (1), or a picture with its voice (0).
void home(benchmark::State& state) {
  const bool video = state.range(0) == 1;
  BenchPhone phone;
  serveFeed(phone, false, video);
  phone.startAsNewUser();
  phone.tap("HomeTabTimeline");
  phone.settle();
  if (video) {
    phone.waitUntil([&] { return phone.count("video_card") > 0; });
    if (phone.app().videos().openDecoders() == 0) phone.tap(test::nth(0, "video_card"));
    phone.waitUntil([&] { return phone.app().videos().openDecoders() > 0; });
  }
  for (int i = 0; i < kWarmFrames; ++i) phone.frame();
  for (auto _ : state) phone.frame();
  state.counters["decoders"] = phone.app().videos().openDecoders();
}

// A finger scrolls past twenty video cards (1), the top one playing as it passes; the decoders
// open at once and the memory before and after. The same with voices and pictures (0) shows what
// the list and the picture cache take without any video.
void videoList(benchmark::State& state) {
  BenchPhone phone;
  const bool videos = state.range(0) == 1;
  serveFeed(phone, videos, videos);
  phone.startAsNewUser();
  phone.tap("HomeTabTimeline");
  phone.settle();
  for (int i = 0; i < kWarmFrames; ++i) phone.frame();
  const double before = residentMiB();
  int most = 0;
  for (auto _ : state) {
    // Down to the end of the list, and a while there.
    for (int flick = 0; flick < 40; ++flick) {
      phone.press(Point{320, 1000});
      for (int i = 0; i < 20; ++i) {
        phone.moveBy({0, -kScrollStep}, Timers::kFrameTime);
        phone.frame();
        most = std::max(most, phone.app().videos().openDecoders());
      }
      phone.release();
      for (int i = 0; i < 30; ++i) {
        phone.frame();
        most = std::max(most, phone.app().videos().openDecoders());
      }
    }
    for (int i = 0; i < 300; ++i) phone.frame();
  }
  state.counters["decoders_most"] = most;
  state.counters["decoders_after"] = phone.app().videos().openDecoders();
  state.counters["MiB_before"] = before;
  state.counters["MiB_after"] = residentMiB();
}

BENCHMARK(home)->Name("frame/home")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(videoList)
    ->Name("memory/list")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vx::bench

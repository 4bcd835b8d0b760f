// Video cards on home: the frame while one plays, and the decoders and memory of a long list.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include "bench_phone.h"
#include "platform/qt/qt_graphics.h"

namespace vx::bench {
namespace {

constexpr auto kFeed = "/timeline/home_timeline.php";
constexpr int kVideoType = 6;
constexpr int kFeedLength = 20;
constexpr int kWarmFrames = 180;
constexpr double kScrollStep = 40;  // per frame, in units
constexpr int kFlicks = 40;         // more than the list needs, either way
constexpr int kSettleFrames = 300;  // five seconds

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

// What the process holds: resident, and of that the heap in use and the picture cache.
struct Memory {
  double resident = 0;
  double heap = 0;
  double pictures = 0;
};

Memory memoryOf(BenchPhone& phone) {
  const struct mallinfo2 heap = mallinfo2();
  const auto& graphics = dynamic_cast<const qt::QtGraphics&>(phone.app().graphics());
  return {residentMiB(), double(heap.uordblks + heap.hblkhd) / (1 << 20),
          double(graphics.cachedBytes()) / (1 << 20)};
}

// One flick of the finger, down the list (-1) or up it (1), and the list coasting after it.
int flick(BenchPhone& phone, double direction) {
  int most = 0;
  phone.press(Point{320, direction < 0 ? 1000.0 : 200.0});
  for (int i = 0; i < 20; ++i) {
    phone.moveBy({0, direction * kScrollStep}, Timers::kFrameTime);
    phone.frame();
    most = std::max(most, phone.app().videos().openDecoders());
  }
  phone.release();
  for (int i = 0; i < 30; ++i) {
    phone.frame();
    most = std::max(most, phone.app().videos().openDecoders());
  }
  return most;
}

// A finger scrolls past twenty video cards (1), the top one playing as it passes, to the end of
// the list and back to its top, where the first cards show again; then a settling moment of five
// seconds. The decoders open at once, and the memory at the top before and after. The same with
// voices and pictures (0) shows what the list and the picture cache take without any video.
void videoList(benchmark::State& state) {
  BenchPhone phone;
  const bool videos = state.range(0) == 1;
  serveFeed(phone, videos, videos);
  phone.startAsNewUser();
  phone.tap("HomeTabTimeline");
  phone.settle();
  for (int i = 0; i < kWarmFrames + kSettleFrames; ++i) phone.frame();
  const Memory before = memoryOf(phone);
  int most = 0;
  for (auto _ : state) {
    for (int i = 0; i < kFlicks; ++i) most = std::max(most, flick(phone, -1));
    for (int i = 0; i < 300; ++i) phone.frame();
    for (int i = 0; i < kFlicks; ++i) most = std::max(most, flick(phone, 1));
    for (int i = 0; i < kSettleFrames; ++i) phone.frame();
  }
  const Memory after = memoryOf(phone);
  state.counters["decoders_most"] = most;
  state.counters["decoders_after"] = phone.app().videos().openDecoders();
  state.counters["MiB_before"] = before.resident;
  state.counters["MiB_after"] = after.resident;
  state.counters["heap_before"] = before.heap;
  state.counters["heap_after"] = after.heap;
  state.counters["pictures_before"] = before.pictures;
  state.counters["pictures_after"] = after.pictures;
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

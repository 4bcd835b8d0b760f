// One iteration is one whole frame of a real scene: its time passes, then the screen is painted.
#include <cstdlib>
#include <functional>
#include <memory>

#include <benchmark/benchmark.h>

#include "bench_phone.h"
#include "by_hand.h"
#include "platform/qt/qt_graphics.h"
#include "users/favorites/favorite_voice_page.h"

namespace vx::bench {
namespace {

constexpr auto kFeed = "/timeline/home_timeline.php";
constexpr int kScrollFrames = 120;
constexpr double kScrollStep = 20;  // per frame, in units
constexpr int kRoomUsers = 20;
constexpr int kWalkFrames = 90;

// With VOXIRO_BENCH_SHOTS set to a folder, the screen as it is timed is saved there.
void keepShot(BenchPhone& phone, const std::string& name) {
  if (const char* folder = std::getenv("VOXIRO_BENCH_SHOTS")) {
    phone.screenshot(std::string(folder) + "/" + name + ".png");
  }
}

// The server's first page of the home timeline, its voice and picture posts repeated to `count`.
Json longFeed(const Json& page, int count) {
  std::vector<Json> posts;
  for (const Json& post : page["tweets"].items()) {
    const int type = post["type"].intOr(-1);
    if (type >= 0 && type <= 3) posts.push_back(post);
  }
  if (posts.empty()) test::failTest("The server's home timeline has no posts.");
  std::vector<Json> feed;
  for (int id = count; id > 0; --id) {
    const Json& post = posts[(count - id) % posts.size()];
    feed.push_back(post.with("mid", id).with("original_mid", id));
  }
  return Json::object({{"tweets", Json::array(feed)}, {"since_id", count}, {"max_id", 1}});
}

// Scrolls the list under the finger down and up, and times the frames after one round.
void scrollAndTime(benchmark::State& state, BenchPhone& phone, const std::string& shot) {
  phone.press(Point{320, 900});
  int frame = 0;
  const auto step = [&] {
    const double direction = (frame++ / kScrollFrames) % 2 == 0 ? -1 : 1;
    phone.moveBy({0, direction * kScrollStep}, Timers::kFrameTime);
    phone.frame();
  };
  // Once down and up, so that every picture on the way has been fetched and drawn.
  for (int i = 0; i < 2 * kScrollFrames; ++i) step();
  keepShot(phone, shot);
  for (auto _ : state) step();
  phone.release();
  state.counters["requests"] = phone.forwarder().requests();
}

// The home timeline with that many posts, scrolled up and down by a finger.
void timeline(benchmark::State& state) {
  BenchPhone phone;
  const int count = static_cast<int>(state.range(0));
  bool served = false;
  phone.forwarder().rewrite[kFeed] = [&](const Json& page) {
    // Further pages bring nothing, so that the list stays as long as it was asked to be.
    if (std::exchange(served, true)) return Json::object({{"tweets", Json::array()}});
    return longFeed(page, count);
  };
  phone.startAsNewUser();
  phone.tap("HomeTabTimeline");
  phone.settle();
  scrollAndTime(state, phone, "timeline-" + std::to_string(count));
}

// The own favourites, that many timeline posts, on their first tab.
void favorites(benchmark::State& state) {
  BenchPhone phone;
  const int count = static_cast<int>(state.range(0));
  const Json own = phone.startAsNewUser();
  const Json home =
      phone.server().post(kFeed, {{"uid", own["uid"].textOr()}, {"token", own["token"].textOr()}});
  bool served = false;
  phone.forwarder().rewrite["/timeline/get_favorites.php"] = [&](const Json&) {
    if (std::exchange(served, true)) return Json::object({{"tweets", Json::array()}});
    return longFeed(home, count);
  };
  phone.app().G.target_uid = {phone.app().userInfoData.id};
  phone.open(users::kFavoriteVoicePage);
  phone.settle();
  phone.settle();
  scrollAndTime(state, phone, "favorites-" + std::to_string(count));
}

// The live room with that many users present, each with a balloon, the own avatar walking.
// Returns the step of one frame, after two walks.
std::function<void()> enterRoom(BenchPhone& phone, int count) {
  phone.startAsNewUser();
  phone.enterRoom(phone.newRoomUsers(count));
  for (int i = 0; i < 120; ++i) phone.frame();

  auto frame = std::make_shared<int>(0);
  auto step = [&phone, frame] {
    if ((*frame)++ % kWalkFrames == 0) {
      phone.tap(Point{100.0 + (*frame / kWalkFrames) % 4 * 140, 900});
    }
    phone.frame();
  };
  for (int i = 0; i < 2 * kWalkFrames; ++i) step();
  return step;
}

void room(benchmark::State& state) {
  BenchPhone phone;
  const auto step = enterRoom(phone, static_cast<int>(state.range(0)));
  keepShot(phone, "room-" + std::to_string(state.range(0)));
  const auto& graphics = dynamic_cast<const qt::QtGraphics&>(phone.app().graphics());
  const std::size_t decoded = graphics.decodedPictures();
  for (auto _ : state) step();
  state.counters["requests"] = phone.forwarder().requests();
  // Pictures decoded during the timed frames.
  state.counters["decodes"] = double(graphics.decodedPictures() - decoded);
}

// The yardstick of the room: the picture of its last frame, painted straight from its parts.
void roomByHand(benchmark::State& state) {
  BenchPhone phone;
  enterRoom(phone, static_cast<int>(state.range(0)));
  const PaintedByHand parts(phone.stage().root(), phone.screen().size());
  QImage& screen = phone.screen();
  for (auto _ : state) {
    screen.fill(Qt::white);
    parts.paint(screen);
  }
  if (const char* folder = std::getenv("VOXIRO_BENCH_SHOTS")) {
    screen.save(QString::fromStdString(std::string(folder) + "/room-by-hand-" +
                                       std::to_string(state.range(0)) + ".png"));
  }
  state.counters["parts"] = parts.parts();
  state.counters["turned"] = parts.turned();
}

BENCHMARK(timeline)->Name("frame/timeline")->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(favorites)->Name("frame/favorites")->Arg(500)->Unit(benchmark::kMillisecond);
// Both count the CPU time of every thread, as Qt may fill large spans on threads of its own.
BENCHMARK(room)
    ->Name("frame/room")
    ->Arg(kRoomUsers)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(roomByHand)
    ->Name("by-hand/room")
    ->Arg(kRoomUsers)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vx::bench

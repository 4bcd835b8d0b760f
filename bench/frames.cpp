// One iteration is one whole frame of a real scene: its time passes, then the screen is painted.
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "bench_phone.h"
#include "openspace/room/room_scene.h"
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
void room(benchmark::State& state) {
  BenchPhone phone;
  const Json own = phone.startAsNewUser();
  const Json spaces =
      phone.server().post("/openspace/new_spaces.php",
                          {{"uid", own["uid"].textOr()}, {"token", own["token"].textOr()}});
  const int count = static_cast<int>(state.range(0));
  std::vector<Json> users{Json::object(
      {{"uid", phone.app().userInfoData.id.text()}, {"status", "rec"}, {"username", "Bench"}})};
  for (int i = 1; i < count; ++i) {
    const Json profile = phone.newAccount("Guest " + std::to_string(i));
    const char* status = i % 3 == 0 ? "wait" : i % 3 == 1 ? "rec" : "play";
    users.push_back(Json::object(
        {{"uid", profile["uid"]}, {"status", status}, {"username", profile["username"]}}));
  }
  openspace::enterRoom(phone.app(), openspace::RoomParams::read(spaces["spaces"].at(0)));
  phone.settle();
  constexpr auto kPoll = "/openspace/polling.php";
  phone.waitUntil([&] { return phone.forwarder().isPolling(kPoll); });
  phone.forwarder().answerPolls(
      kPoll, Json::object({{"tweets", Json::array()}, {"users", Json::array(users)}}));
  for (int i = 0; i < 120; ++i) phone.frame();

  int frame = 0;
  const auto step = [&] {
    if (frame++ % kWalkFrames == 0) phone.tap(Point{100.0 + (frame / kWalkFrames) % 4 * 140, 900});
    phone.frame();
  };
  for (int i = 0; i < 2 * kWalkFrames; ++i) step();
  keepShot(phone, "room-" + std::to_string(count));
  for (auto _ : state) step();
  state.counters["requests"] = phone.forwarder().requests();
}

BENCHMARK(timeline)->Name("frame/timeline")->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(favorites)->Name("frame/favorites")->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(room)->Name("frame/room")->Arg(kRoomUsers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vx::bench

// The resident memory over many rounds through the screens that hold the most: what one round
// leaves behind shows as a level that keeps rising.
#include <chrono>
#include <cstdlib>
#include <thread>

#include <benchmark/benchmark.h>

#include "bench_phone.h"
#include "games/gacha/gacha_page.h"
#include "games/harvest/harbest.h"
#include "users/user_scene.h"

namespace vx::bench {
namespace {

constexpr int kRounds = 50;
constexpr auto kFeed = "/timeline/home_timeline.php";
constexpr int kFrames = 120;  // on each screen
constexpr int kRoomUsers = 8;
constexpr int kMostBacks = 8;
constexpr int kClimbFrames = 600;
constexpr int kMostWaits = 300;

void frames(BenchPhone& phone, int count = kFrames) {
  for (int i = 0; i < count; ++i) phone.frame();
}

void backTo(BenchPhone& phone, const std::string& home) {
  for (int i = 0; phone.scene() != home || phone.scenes().isChanging(); ++i) {
    if (i == kMostBacks) test::failTest("Back never reached home from " + phone.scene());
    phone.back();
    phone.settle();
  }
}

// Home's timeline with its top card, a video, played. True if its decoder opened.
bool playVideo(BenchPhone& phone) {
  phone.tap("HomeTabTimeline");
  phone.settle();
  phone.waitUntil([&] { return phone.count("video_card") > 0; });
  if (phone.app().videos().openDecoders() == 0) phone.tap(test::nth(0, "video_card"));
  // The decoder opens on a thread of its own, in real time.
  bool played = false;
  for (int i = 0; i < kMostWaits && !played; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    phone.frame();
    played = phone.app().videos().openDecoders() > 0;
  }
  frames(phone);
  phone.flick(Point{320, 300}, {0, 800});
  phone.settle();
  return played;
}

void drawOnce(BenchPhone& phone) {
  phone.open(games::kGachaPage, Json::object({{"id", 1}}));
  phone.settle();
  phone.tap("play");
  phone.waitForScene("Controller.gachaPlay");
  phone.settle();
  phone.tap("melody1");
  frames(phone, kClimbFrames);
}

void harvest(BenchPhone& phone) {
  phone.open(games::kHarbest);
  phone.settle();
  phone.waitFor("melo");
  frames(phone);
}

// Home, a video card playing on its timeline, a user page, a room, a draw and the harvest, and
// back to home each time; the counters give the resident memory after so many rounds.
void rounds(benchmark::State& state) {
  BenchPhone phone;
  // Once the points are spent, the server's refusal is turned into the last prize.
  phone.forwarder().rewrite["/gacha/play.php"] = [lastWin = Json()](const Json& reply) mutable {
    if (reply["result"].textOr() == "success") lastWin = reply;
    return lastWin.with("time_is_money", 1'000'000);
  };
  // Home's timeline has a video on top, and nothing further.
  phone.forwarder().rewrite[kFeed] = [served = false](const Json& page) mutable {
    if (std::exchange(served, true)) return Json::object({{"tweets", Json::array()}});
    return videoFeed(page, false, true);
  };
  phone.startAsNewUser();
  const std::string home = phone.scene();
  const Json guest = phone.newAccount("Guest");
  const Json users = phone.newRoomUsers(kRoomUsers);
  state.counters["MiB_0"] = residentMiB();
  // VOXIRO_BENCH_ROUNDS asks for fewer, as under a heap profiler.
  const char* asked = std::getenv("VOXIRO_BENCH_ROUNDS");
  const int count = asked ? std::atoi(asked) : kRounds;
  int played = 0;
  for (auto _ : state) {
    for (int round = 1; round <= count; ++round) {
      played += playVideo(phone) ? 1 : 0;
      phone.app().G.target_uid = {guest["uid"].id<UserId>()};
      phone.open(users::kUserPage);
      phone.settle();
      frames(phone);
      backTo(phone, home);
      phone.enterRoom(users);
      frames(phone);
      backTo(phone, home);
      drawOnce(phone);
      backTo(phone, home);
      harvest(phone);
      backTo(phone, home);
      frames(phone);
      if (round == 1 || round % 10 == 0 || round == 5) {
        state.counters["MiB_" + std::to_string(round)] = residentMiB();
      }
    }
  }
  // With VOXIRO_BENCH_QUIT set the program ends here, without its teardown, so that what a heap
  // profiler lists as leaked is what the app held after the rounds.
  if (std::getenv("VOXIRO_BENCH_QUIT")) std::_Exit(0);
  // The rounds in which the video's decoder opened.
  state.counters["played"] = played;
}

BENCHMARK(rounds)->Name("memory/rounds")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vx::bench

// Frames of the gacha's draw stage and of the harvest field, with their physics and particles.
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "bench_phone.h"
#include "games/gacha/gacha_page.h"
#include "games/harvest/harbest.h"

namespace vx::bench {
namespace {

constexpr int kFieldBodies = 40;
constexpr int kMostFrames = 2000;
constexpr int kShotFrame = 200;    // a few steps up
constexpr int kClimbFrames = 540;  // of the 590 that it takes

void keepShot(BenchPhone& phone, const std::string& name) {
  if (const char* folder = std::getenv("VOXIRO_BENCH_SHOTS")) {
    phone.screenshot(std::string(folder) + "/" + name + ".png");
  }
}

// The part of a draw with the most on the move: the melody hopping up the ladder through the
// sky, its sparkles and the camera following it. Draws go on without end: the server's refusal
// once the points are spent is turned into the last prize, of the highest rarity.
void drawStage(benchmark::State& state) {
  BenchPhone phone;
  Json lastWin;
  phone.forwarder().rewrite["/gacha/play.php"] = [&](const Json& reply) {
    if (reply["result"].textOr() == "success") {
      lastWin = reply.with("data", reply["data"].with("reality", 5));
    }
    // The app looks at the balance before each draw.
    return lastWin.with("time_is_money", 1'000'000);
  };
  phone.startAsNewUser();
  phone.open(games::kGachaPage, Json::object({{"id", 1}}));
  phone.settle();
  phone.tap("play");
  phone.waitForScene("Controller.gachaPlay");
  phone.settle();
  const auto climbing = [&] {
    return phone.shows("gacha/animation/stage1.png") && !phone.shows("card/retry.png");
  };
  // Frames until the ladder shows, drawing again from the card when need be.
  bool picked = false;
  const auto toLadder = [&] {
    for (int i = 0; !climbing(); ++i) {
      if (i > kMostFrames) test::failTest("The ladder never showed.");
      if (!picked) {
        phone.tap("melody1");
        picked = true;
      }
      if (phone.shows("card/retry.png")) {
        phone.wait(1000);
        phone.tap("card/retry.png");
        phone.settle();
        picked = false;
      }
      phone.frame();
    }
  };
  toLadder();
  for (int i = 0; i < kShotFrame; ++i) phone.frame();
  keepShot(phone, "draw-stage");
  int climbed = kShotFrame;
  for (auto _ : state) {
    // The climb of the rarest prize lasts about 9.8 s; its frames are the ones timed.
    if (++climbed > kClimbFrames) {
      state.PauseTiming();
      toLadder();
      climbed = 0;
      state.ResumeTiming();
    }
    phone.frame();
  }
}

// The harvest field with as many point objects floating and bouncing.
void harvestField(benchmark::State& state) {
  BenchPhone phone;
  phone.forwarder().rewrite["/harbest/get_info.php"] = [](const Json& reply) {
    return reply.with("melo_num", kFieldBodies).with("melo_limit", kFieldBodies);
  };
  phone.startAsNewUser();
  phone.open(games::kHarbest);
  phone.settle();
  phone.waitFor("melo");
  for (int i = 0; i < 120; ++i) phone.frame();
  state.counters["bodies"] = phone.count("melo");
  keepShot(phone, "harvest-field");
  for (auto _ : state) phone.frame();
}

BENCHMARK(drawStage)->Name("frame/gacha/stage")->Unit(benchmark::kMillisecond);
BENCHMARK(harvestField)->Name("frame/harvest/40")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vx::bench

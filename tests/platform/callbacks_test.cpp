// Lifetimes, dispatch, timers and transitions: everything that calls back.
#include "support/test_clock.h"
#include "support/test_platform.h"

namespace vx::test {
namespace {

using Callbacks = PlatformTest;

TEST(Lifetime, AChildScopeEndsWithItsParentAndStaysEnded) {
  std::string order;
  Scope parent;
  Scope child(parent.lifetime());
  parent.lifetime().onEnd([&] { order += "parent"; });
  child.lifetime().onEnd([&] { order += "child "; });
  parent.end();
  EXPECT_EQ(order, "child parent");
  EXPECT_FALSE(child.renew());
}

TEST(Lifetime, RenewingSilencesWhatWasAskedBefore) {
  int answers = 0;
  Scope scope;
  const auto stale = scope.lifetime().guard([&](int n) { answers += n; });
  const auto current = scope.renew().guard([&](int n) { answers += n; });
  stale(1);
  current(10);
  EXPECT_EQ(answers, 10);
}

TEST(Events, AListenerMayRemoveOthersAddOthersAndDestroyTheDispatcher) {
  Scope first, second, third;
  std::string heard;
  auto model = std::make_unique<Vxobject<int>>();
  model->addEventListener(first, [&](int) {
    heard += "1";
    model->removeEventListener(second);
    model->addEventListener(first, [&](int) { heard += "late"; });
    model.reset();
  });
  model->addEventListener(second, [&](int) { heard += "2"; });
  model->addEventListener(third, [&](int) { heard += "3"; });
  model->dispatchEvent(0);
  EXPECT_EQ(heard, "13");
}

TEST(Events, HooksAndHoldsEndWithTheirOwners) {
  Scope sheet, menu;
  Hook<> hook;
  Holds holds;
  hook.set(sheet, [] { FAIL(); });
  holds.hold(sheet);
  holds.hold(menu);
  sheet.end();
  hook();
  EXPECT_TRUE(holds);
  holds.release(menu);
  EXPECT_FALSE(holds);
}

TEST_F(Callbacks, TimersFireInOrderOfDueTimeAndNotOnFrames) {
  std::vector<double> times;
  const double start = timers().now();
  const auto note = [&] { times.push_back(timers().now() - start); };
  timers().performWithDelay(lifetime(), 10, note, 2);
  timers().performWithDelay(lifetime(), 1, note);
  timers().performWithDelay(lifetime(), 12.5, note);
  timers().performWithDelay(Scope(), 5, note);
  wait(100);
  EXPECT_EQ(times, (std::vector<double>{1, 10, 12.5, 20}));
}

TEST_F(Callbacks, ARepeatingTimerCanPauseItselfResumeAndBeCancelled) {
  int polls = 0;
  Timer poll;
  poll = timers().performWithDelay(
      lifetime(), 10,
      [&] {
        ++polls;
        poll.pause();
      },
      Timers::kForever);
  wait(500);
  poll.resume();
  wait(9);
  EXPECT_EQ(polls, 1);
  wait(1);
  EXPECT_EQ(polls, 2);
  poll.cancel();
  poll.resume();
  wait(500);
  EXPECT_EQ(polls, 2);
}

TEST(Timers, AChainKeepsItsOrderWhenTheLoopRunsLate) {
  struct : Clock {
    double time = 0;
    double now() const override { return time; }
    double wallTime() const override { return 0; }
  } clock;
  const Log log;
  Timers timers(clock, log);
  Scope owner;
  std::string order;
  timers.post(owner, [&] { timers.performWithDelay(owner, 1, [&] { order += "finished "; }); });
  timers.performWithDelay(owner, 30, [&] { order += "next"; });
  clock.time = 80;
  timers.runDue();
  EXPECT_EQ(order, "finished next");
}

TEST_F(Callbacks, AnExceptionIsLoggedAndLaterTimersStillFire) {
  bool fired = false;
  timers().post(lifetime(), [] { throw std::runtime_error("oops"); });
  timers().post(lifetime(), [&] { fired = true; });
  wait(1);
  EXPECT_TRUE(fired);
  EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(Callbacks, TransitionsDelayAddCompleteAndKeepTheirValueWhenCancelled) {
  const Group box = stage().newGroup().at({100, 0});
  int completions = 0;
  box.transitionTo(
      {.time = 100, .delay = 100, .x = 50, .delta = true, .onComplete = [&] { ++completions; }});
  const Transition fade = box.transitionTo({.time = 400, .alpha = 0, .onComplete = [] { FAIL(); }});
  wait(90);
  EXPECT_EQ(box.x(), 100);
  wait(110);
  fade.cancel();
  wait(1000);
  EXPECT_EQ(box.x(), 150);
  EXPECT_NEAR(box.alpha(), 0.5, 0.05);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(timers().nextDue()) << "frames go on with nothing to move";

  box.transitionTo({.time = 50, .x = 0, .onComplete = [] { FAIL(); }});
  box.removeSelf();
  wait(100);
}

TEST(Easing, EveryCurveRunsFromZeroToOneAndOutLeadsIn) {
  for (int i = 0; i <= static_cast<int>(Easing::inOutBounce); ++i) {
    EXPECT_NEAR(ease(static_cast<Easing>(i), 0), 0, 1e-3) << i;
    EXPECT_NEAR(ease(static_cast<Easing>(i), 1), 1, 1e-3) << i;
  }
  EXPECT_DOUBLE_EQ(ease(Easing::inQuad, 0.5), 0.25);
  EXPECT_DOUBLE_EQ(ease(Easing::outCubic, 0.5), 0.875);
  EXPECT_LT(ease(Easing::inBack, 0.2), 0);
}

}  // namespace
}  // namespace vx::test

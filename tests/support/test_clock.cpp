#include "support/test_clock.h"

#include <algorithm>

namespace vx::test {

void TestClock::wait(double time) {
  const double end = now_ + time;
  for (;;) {
    catchUp();
    Timers* earliest = nullptr;
    double due = end;
    for (const Ref<Timers>& timers : driven_) {
      const auto next = timers ? timers->nextDue() : std::nullopt;
      if (next && (earliest ? *next < due : *next <= due)) {
        earliest = timers.get();
        due = *next;
      }
    }
    now_ = std::max(now_, due);
    if (!earliest) return;
    earliest->runDue();
  }
}

bool TestClock::waitUntil(const std::function<bool()>& condition, double limit) {
  const double start = now_;
  while (!condition()) {
    if (now_ - start >= limit) return false;
    wait(Timers::kFrameTime);
    linger(now_ - start);
  }
  return true;
}

}  // namespace vx::test

#include "platform/qt/event_loop.h"

#include <algorithm>
#include <cmath>

namespace vx::qt {
namespace {

constexpr double kLongestSleep = 3'600'000;

}  // namespace

double SystemClock::now() const {
  const auto elapsed = std::chrono::steady_clock::now() - start_;
  return std::chrono::duration<double, std::milli>(elapsed).count();
}

double SystemClock::wallTime() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

TimerDriver::TimerDriver(Timers& timers, const Clock& clock) : timers_(timers), clock_(clock) {
  alarm_.setSingleShot(true);
  alarm_.setTimerType(Qt::PreciseTimer);
  alarm_.callOnTimeout([this] {
    timers_.runDue();
    arm();
  });
  timers_.onEarlierDue = [this] { arm(); };
  arm();
}

TimerDriver::~TimerDriver() { timers_.onEarlierDue = nullptr; }

void TimerDriver::arm() {
  const auto due = timers_.nextDue();
  if (!due) return alarm_.stop();
  alarm_.start(static_cast<int>(std::clamp(std::ceil(*due - clock_.now()), 0.0, kLongestSleep)));
}

}  // namespace vx::qt

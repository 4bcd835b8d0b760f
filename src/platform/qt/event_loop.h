// The real clock, and Qt's event loop as the driver of the platform's timers.
#pragma once

#include <QTimer>

#include "platform/timers.h"

namespace vx::qt {

class SystemClock : public Clock {
 public:
  SystemClock() = default;
  double now() const override;
  double wallTime() const override;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Sleeps until the next timer is due, so an idle app does not wake at all.
class TimerDriver {
 public:
  TimerDriver(Timers& timers, const Clock& clock);
  ~TimerDriver();

 private:
  void arm();

  Timers& timers_;
  const Clock& clock_;
  QTimer alarm_;
};

}  // namespace vx::qt

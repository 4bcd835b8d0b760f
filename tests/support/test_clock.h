// A clock that moves only when a test lets time pass.
#pragma once

#include <vector>

#include "platform/timers.h"

namespace vx::test {

class TestClock : public Clock {
 public:
  static constexpr double kStartOfWallTime = 1'780'315'200;  // 2026-06-01 12:00 UTC

  double now() const override { return now_; }
  double wallTime() const override { return wallTimeAtZero_ + now_ / 1000; }
  void setWallTime(double seconds) { wallTimeAtZero_ = seconds - now_ / 1000; }

  void drive(Ref<Timers> timers) { driven_.push_back(std::move(timers)); }

  // Lets `time` ms pass, firing all timers in the order they are due.
  void wait(double time);
  // Lets time pass, frame by frame, until `condition` holds or `limit` ms are over.
  bool waitUntil(const std::function<bool()>& condition, double limit);

 protected:
  // Runs before each step in time.
  virtual void catchUp() {}
  // Runs after each frame of a waitUntil() that has lasted `waited` ms so far.
  virtual void linger(double /*waited*/) {}

 private:
  double now_ = 0;
  double wallTimeAtZero_ = kStartOfWallTime;
  std::vector<Ref<Timers>> driven_;
};

}  // namespace vx::test

// Timers and frame events on one injectable clock. Times are milliseconds, with fractions.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "platform/events.h"

namespace vx {

class Log;

class Clock {
 public:
  virtual ~Clock() = default;
  // Steady milliseconds since some start.
  virtual double now() const = 0;
  // Seconds since 1970.
  virtual double wallTime() const = 0;
};

// A handle to a timer. It tests false once the timer is spent, cancelled or its owner has ended.
class Timer {
 public:
  Timer() = default;

  void cancel() const;
  void pause() const;
  // Goes on with the time that was left at the pause.
  void resume() const;
  explicit operator bool() const;

 private:
  friend class Timers;
  struct State;
  explicit Timer(std::weak_ptr<State> state) : state_(std::move(state)) {}

  std::weak_ptr<State> state_;
};

class Timers {
 public:
  static constexpr double kFrameTime = 1000.0 / 60;
  static constexpr int kForever = 0;

  Timers(const Clock& clock, const Log& log);
  ~Timers();

  // Inside a timer this is the time it was due, so that what it schedules keeps its order
  // against other timers even when the loop runs late.
  double now() const;
  double wallTime() const { return clock_.wallTime(); }

  Timer performWithDelay(Lifetime owner, double delay, Action listener, int iterations = 1);
  // Runs `listener` as soon as the current event has been handled.
  Timer post(Lifetime owner, Action listener);
  // Runs `listener` 60 times a second. All frame listeners run together.
  Timer onEnterFrame(Lifetime owner, Action listener);

  // For the event loop: when to call runDue() next, and a notice that this has become earlier.
  std::optional<double> nextDue();
  void runDue();
  Action onEarlierDue;

 private:
  friend class Timer;
  using StatePtr = std::shared_ptr<Timer::State>;
  using Slot = std::pair<double, std::uint64_t>;  // due time, order of scheduling

  Timer start(Timer::State state, double due);
  void schedule(const StatePtr& timer, double due);
  void fire(const StatePtr& timer, double present);
  void sweep();

  const Clock& clock_;
  const Log& log_;
  std::map<Slot, StatePtr> queue_;  // paused timers wait at infinity
  std::uint64_t scheduled_ = 0;
  std::optional<double> firingAt_;
};

}  // namespace vx

#include "platform/timers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/log.h"

namespace vx {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
// After a longer stall, chains of timers go on from the present instead of catching up.
constexpr double kLongestCatchUp = 250;
constexpr double kShortestPeriod = 0.1;
constexpr std::uint64_t kSweepEvery = 256;

// Frames lie on one grid, so that everything that moves does so in the same turn.
double frameAfter(double time) {
  return (std::floor(time / Timers::kFrameTime + 1e-6) + 1) * Timers::kFrameTime;
}

}  // namespace

struct Timer::State {
  Timers* timers;
  Lifetime owner;
  Action listener;
  double period = 0;
  int remaining = Timers::kForever;
  bool perFrame = false;
  bool over = false;
  std::optional<double> leftAtPause;
  Timers::Slot slot;

  bool alive() const { return !over && owner; }
};

Timer::operator bool() const {
  const auto state = state_.lock();
  return state && state->alive();
}

void Timer::cancel() const {
  if (const auto state = state_.lock()) {
    state->over = true;
    state->timers->queue_.erase(state->slot);
  }
}

void Timer::pause() const {
  const auto state = state_.lock();
  if (!state || !state->alive() || state->leftAtPause) return;
  state->leftAtPause = std::max(0.0, state->slot.first - state->timers->now());
  state->timers->schedule(state, kNever);
}

void Timer::resume() const {
  const auto state = state_.lock();
  if (!state || !state->alive() || !state->leftAtPause) return;
  const double now = state->timers->now();
  const double left = *std::exchange(state->leftAtPause, std::nullopt);
  state->timers->schedule(state, state->perFrame ? frameAfter(now) : now + left);
}

Timers::Timers(const Clock& clock, const Log& log) : clock_(clock), log_(log) {}

Timers::~Timers() {
  // What a listener holds may cancel other timers as it goes.
  while (!queue_.empty()) queue_.extract(queue_.begin());
}

double Timers::now() const { return firingAt_.value_or(clock_.now()); }

Timer Timers::performWithDelay(Lifetime owner, double delay, Action listener, int iterations) {
  delay = std::isfinite(delay) ? std::max(delay, 0.0) : 0;
  return start({.timers = this,
                .owner = std::move(owner),
                .listener = std::move(listener),
                .period = std::max(delay, kShortestPeriod),
                .remaining = std::max(iterations, kForever)},
               now() + delay);
}

Timer Timers::post(Lifetime owner, Action listener) {
  return performWithDelay(std::move(owner), 0, std::move(listener));
}

Timer Timers::onEnterFrame(Lifetime owner, Action listener) {
  return start({.timers = this,
                .owner = std::move(owner),
                .listener = std::move(listener),
                .perFrame = true},
               frameAfter(now()));
}

Timer Timers::start(Timer::State state, double due) {
  if (!state.owner || !state.listener) return {};
  if (scheduled_ % kSweepEvery == 0) sweep();
  const auto timer = std::make_shared<Timer::State>(std::move(state));
  schedule(timer, due);
  return Timer(timer);
}

void Timers::schedule(const StatePtr& timer, double due) {
  queue_.erase(timer->slot);
  timer->slot = {due, ++scheduled_};
  const auto place = queue_.emplace(timer->slot, timer).first;
  if (place == queue_.begin() && !firingAt_ && onEarlierDue) onEarlierDue();
}

// Frees the timers whose owners have ended, which may otherwise wait for long or for ever.
void Timers::sweep() {
  std::vector<StatePtr> orphans;
  for (const auto& [slot, timer] : queue_) {
    if (!timer->alive()) orphans.push_back(timer);
  }
  for (const auto& timer : orphans) queue_.erase(timer->slot);
}

std::optional<double> Timers::nextDue() {
  while (!queue_.empty() && !queue_.begin()->second->alive()) queue_.extract(queue_.begin());
  if (queue_.empty() || queue_.begin()->first.first == kNever) return std::nullopt;
  return queue_.begin()->first.first;
}

void Timers::runDue() {
  const double present = clock_.now();
  const auto outer = firingAt_;
  for (auto due = nextDue(); due && *due <= present; due = nextDue()) {
    firingAt_ = std::max(*due, present - kLongestCatchUp);
    fire(queue_.extract(queue_.begin()).mapped(), present);
  }
  firingAt_ = outer;
}

void Timers::fire(const StatePtr& timer, double present) {
  if (timer->remaining != kForever && --timer->remaining == 0) {
    timer->over = true;
  } else if (timer->perFrame) {
    schedule(timer, frameAfter(present));
  } else {
    // Ticks that a late loop has missed are skipped, not made up for in a burst.
    const double next = now() + timer->period;
    schedule(timer, next > present ? next : present + timer->period);
  }
  log_.guarded(timer->listener);
}

}  // namespace vx

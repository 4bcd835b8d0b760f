#include "openspace/room/watch.h"

#include <algorithm>
#include <cmath>

#include "core/library.h"
#include "ui/screen_helpers.h"

namespace vx::openspace {
namespace {

constexpr double kTickTime = 1000;
constexpr double kMostSeconds = 1e9;
constexpr double kTextWidth = 130;

std::string twoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

}  // namespace

Watch::Watch(App& app, const Group& group, int default_time, std::string_view start_date)
    : app_(app), default_time_(default_time), start_time_(core::parseDate(start_date)) {
  const Image face = group.newImage("Images/openspace/watchBg.png");
  text_ = group.newText({.size = 40, .color = Color::grey(90), .bold = true})
              .at(face.bounds().center() + Point(24, -2));
  show(std::max(0, secondsLeft()));
}

void Watch::setStartDate(std::string_view start_date) {
  start_time_ = core::parseDate(start_date);
  show(std::max(0, secondsLeft()));
}

void Watch::start(Lifetime owner) {
  if (!start_time_) start_time_ = std::floor(app_.timers().wallTime());
  ticks_ = app_.timers().performWithDelay(
      std::move(owner), kTickTime, [this] { tick(); }, Timers::kForever);
  tick();
  if (ticks_) dispatchEvent({WatchEvent::Phase::started, secondsLeft()});
}

void Watch::stop() {
  ticks_.cancel();
  if (std::exchange(ticked_, false)) dispatchEvent({WatchEvent::Phase::finished, secondsLeft()});
}

int Watch::secondsLeft() const {
  const double spent = start_time_ ? std::floor(app_.timers().wallTime() - *start_time_) : 0;
  return static_cast<int>(std::clamp(default_time_ - spent, -kMostSeconds, kMostSeconds));
}

void Watch::show(int seconds) const {
  text_.setText(twoDigits(seconds / 60) + ':' + twoDigits(seconds % 60));
  ui::shrinkToWidth(kTextWidth, text_);
}

void Watch::tick() {
  const int now_time = secondsLeft();
  ticked_ = true;
  dispatchEvent({WatchEvent::Phase::countdown, now_time});
  if (now_time >= 0) return show(now_time);
  dispatchEvent({WatchEvent::Phase::timeout, now_time});
  stop();
}

}  // namespace vx::openspace

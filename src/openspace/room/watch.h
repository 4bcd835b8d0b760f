// The clock of a timed space.
#pragma once

#include <optional>
#include <string_view>

#include "contracts/app.h"

namespace vx::openspace {

struct WatchEvent {
  static constexpr auto name = "watch-countdown";
  enum class Phase { countdown, timeout, started, finished };
  Phase phase;
  int time;  // seconds left; below 0 once the time is up
};

// Attached to the group that it draws into, from that group's origin at the top left.
class Watch : public Vxobject<WatchEvent> {
 public:
  // Without a readable `start_date` the time runs from start().
  Watch(App& app, const Group& group, int default_time, std::string_view start_date);

  // A local time written as the server writes it; the time then runs from there.
  void setStartDate(std::string_view start_date);
  // The first tick comes inside this call, before "started", so listen first. Ticks until
  // `owner` ends, the time is up or stop().
  void start(Lifetime owner);
  // Says "finished" if a tick has run.
  void stop();

 private:
  int secondsLeft() const;
  void show(int seconds) const;
  void tick();

  App& app_;
  const int default_time_;
  std::optional<double> start_time_;
  Text text_;
  Timer ticks_;
  bool ticked_ = false;
};

}  // namespace vx::openspace

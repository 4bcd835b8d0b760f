// Runs a stage's transitions, and asks for frames only while there are some.
#pragma once

#include <vector>

#include "platform/display/display.h"
#include "platform/timers.h"

namespace vx {

class Animator {
 public:
  Animator(Timers& timers, const Log& log) : timers_(timers), log_(log) {}

  Transition start(const DisplayObject& target, TransitionOptions options);

 private:
  void step();
  static void advance(Transition::State& transition, double now);

  Timers& timers_;
  const Log& log_;
  std::vector<std::shared_ptr<Transition::State>> running_;
  Timer frames_;
  Scope scope_;
};

}  // namespace vx

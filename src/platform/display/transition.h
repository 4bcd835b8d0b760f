// Animation of a display object's properties; see DisplayObject::transitionTo.
#pragma once

#include <optional>

#include "platform/lifetime.h"

namespace vx {

// clang-format off
enum class Easing {
  linear,
  inQuad, outQuad, inOutQuad,
  inCubic, outCubic, inOutCubic,
  inQuint, outQuint, inOutQuint,
  inSine, outSine, inOutSine,
  inExpo, outExpo, inOutExpo,
  inCirc, outCirc, inOutCirc,
  inBack, outBack, inOutBack,
  inBounce, outBounce, inOutBounce,
};
// clang-format on

// Maps progress from 0 to 1 onto the eased progress.
double ease(Easing easing, double progress);

struct TransitionOptions {
  double time = 500;
  double delay = 0;  // the start values are read when the delay is over
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> xScale;
  std::optional<double> yScale;
  std::optional<double> rotation;
  std::optional<double> alpha;
  std::optional<double> width;  // of shapes and images
  std::optional<double> height;
  bool delta = false;  // the values are added to the start values
  Easing easing = Easing::linear;
  Action onComplete;  // not run after a cancel, nor when the object was removed
};

// A handle that tests true while its transition waits or runs.
class Transition {
 public:
  Transition() = default;

  // The object keeps the values it has reached.
  void cancel() const;
  explicit operator bool() const;

 private:
  friend class Animator;
  struct State;
  std::weak_ptr<State> state_;
};

}  // namespace vx

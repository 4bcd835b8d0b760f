#include "platform/display/transition.h"

#include <array>
#include <cmath>
#include <numbers>

namespace vx {
namespace {

double bounceOut(double t) {
  const auto arc = [t](double middle, double top) {
    return 7.5625 * std::pow(t - middle / 2.75, 2) + top;
  };
  if (t < 1 / 2.75) return arc(0, 0);
  if (t < 2 / 2.75) return arc(1.5, 0.75);
  if (t < 2.5 / 2.75) return arc(2.25, 0.9375);
  return arc(2.625, 0.984375);
}

// The "in" form of each family, in the order of Easing. The other two forms mirror it.
constexpr std::array<double (*)(double), 8> kCurves{
    [](double t) { return t * t; },
    [](double t) { return t * t * t; },
    [](double t) { return std::pow(t, 5); },
    [](double t) { return 1 - std::cos(t * std::numbers::pi / 2); },
    [](double t) { return t <= 0 ? 0 : std::pow(2, 10 * (t - 1)); },
    [](double t) { return 1 - std::sqrt(1 - t * t); },
    [](double t) { return t * t * (2.70158 * t - 1.70158); },
    [](double t) { return 1 - bounceOut(1 - t); },
};

}  // namespace

double ease(Easing easing, double progress) {
  if (easing == Easing::linear) return progress;
  const auto index = static_cast<std::size_t>(easing) - 1;
  const auto curve = kCurves[index / 3];
  switch (index % 3) {
    case 0:
      return curve(progress);
    case 1:
      return 1 - curve(1 - progress);
    default:
      return progress < 0.5 ? curve(2 * progress) / 2 : 1 - curve(2 - 2 * progress) / 2;
  }
}

}  // namespace vx

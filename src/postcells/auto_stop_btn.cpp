#include "postcells/auto_stop_btn.h"

#include "ui/btn.h"

namespace vx::postcells {
namespace {

constexpr Size kStopBand{W - 200, 120};
constexpr double kStopImageY = 60;  // of its centre
constexpr double kStopFadeTime = 100;

}  // namespace

Group newAutoStopBtn(App& app, const Group& parent, const std::string& image, Action onStop) {
  const Group button = parent.newGroup().faded(0);
  button.newHitArea({-kStopBand.width / 2, 0, kStopBand.width, kStopBand.height}).swallowInput();
  ui::newPushImage(app, {.group = button,
                         .image = image,
                         .focus = Point(0, kStopImageY),
                         .action = std::move(onStop)});
  return button;
}

void showAutoStopBtn(const Group& button, bool shown) {
  button.cancelTransitions();
  button.transitionTo({.time = kStopFadeTime, .alpha = shown ? 1.0 : 0.0});
}

}  // namespace vx::postcells

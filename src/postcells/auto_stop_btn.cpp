#include "postcells/auto_stop_btn.h"

#include "ui/btn.h"

namespace vx::postcells {
namespace {

constexpr Size kStopBand{W - 200, 120};
constexpr double kStopImageTop = 20;
constexpr double kStopFadeTime = 100;

}  // namespace

Group newAutoStopBtn(App& app, const Group& parent, const std::string& image, Action onStop) {
  const Group button = parent.newGroup().faded(0);
  button.newHitArea({-kStopBand.width / 2, 0, kStopBand.width, kStopBand.height}).swallowInput();
  // The picture stands centred across the strip, its top a little below the strip's.
  const Image probe = button.newImage(image);
  const double pictureWidth = probe.width();
  probe.removeSelf();
  ui::newPushImage(app, {.group = button,
                         .image = image,
                         .position = Point(-pictureWidth / 2, kStopImageTop),
                         .action = std::move(onStop)});
  return button;
}

void showAutoStopBtn(const Group& button, bool shown) {
  button.cancelTransitions();
  button.transitionTo({.time = kStopFadeTime, .alpha = shown ? 1.0 : 0.0});
}

}  // namespace vx::postcells

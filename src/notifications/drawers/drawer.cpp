#include "notifications/drawers/drawer.h"

#include <algorithm>

#include "contracts/stamps.h"
#include "contracts/timeline.h"
#include "contracts/users.h"
#include "ui/btn.h"
#include "ui/screen_helpers.h"

namespace vx::notifications {
namespace {

using Side = DrawerOptions::Side;

constexpr double kSlideTime = 220;
constexpr double kSpringTime = 50;
constexpr double kSwipeDistance = 30;
constexpr double kTapTolerance = 10;
constexpr double kStripWidth = 10;
constexpr double kDimAlpha = 0.75;
constexpr double kHandleOffset = 43;  // of its picture's centre from the panel
constexpr double kHandleTintTime = 300;

}  // namespace

Drawer::Drawer(App& app, DrawerOptions options)
    : app_(app), options_(std::move(options)), group_(options_.layers.closed.newGroup()) {
  const Group filter = group_.newGroup();
  // Longer than the screen, since it goes up with the title bar.
  filter.newHitArea({options_.side == Side::left ? 0 : W - kStripWidth, 0, kStripWidth, 2 * app.H});
  dim_ = filter.newRect(app.screen(), kBlack);
  filter.onTouch([this, filter](const TouchEvent& event) {
    if (event.phase == TouchPhase::began) filter.takeFocus();
    return touch(event);
  });
  filter.swallowInput();

  moving_ = group_.newGroup();
  panel_ = moving_.newContainer({0, 0, kWidth, app.H}).hidden();
  ui::createBlackFilter(panel_, {0, 0, kWidth, app.H}, kWhite);
  addHandle();
  rest();
}

void Drawer::addHandle() {
  const Group button = moving_.newGroup();
  button.newHitArea(options_.handleArea);
  button.swallowInput();
  const double x = options_.side == Side::left ? kWidth + kHandleOffset : -kHandleOffset;
  handle_ = button.newGroup().at({x, ui::kTitleY + (app_.osIos() ? 0 : 6)});
  const Image image = handle_.newImage(options_.handleImage).at(Anchor::center, {});
  ui::makeButton(
      app_, button,
      [image](bool pressed) { image.setFillColor(pressed ? Color::grey(180) : kWhite); },
      [this] { touchMenu(); }, kHandleTintTime);
}

void Drawer::touchMenu() {
  tracking_ = false;
  if (!isOpen_) {
    app_.get<contracts::Stamps>().close();
    app_.get<contracts::Users>().closeMiniUserPage();
    reveal();
  }
  setOpen(!isOpen_, false);
  slide(kSlideTime);
}

bool Drawer::touch(const TouchEvent& event) {
  if (options_.side == Side::left) app_.get<contracts::Stamps>().close();
  if (event.phase == TouchPhase::began) {
    tracking_ = app_.G.swipe;
  } else if (tracking_) {
    const double travel = event.travel().x * inward();
    event.isOver() ? release(travel, event.phase == TouchPhase::cancelled) : follow(travel);
  }
  return true;
}

// `travel` counts towards the middle of the screen.
void Drawer::follow(double travel) {
  if (!panel_.isVisible()) reveal();
  const double shift = isOpen_ ? std::clamp(travel, -kWidth, 0.0) : std::clamp(travel, 0.0, kWidth);
  moving_.setX(restingX() + shift * inward());
  dim_.setAlpha(std::clamp(isOpen_ ? kDimAlpha + shift / kWidth : shift / W, 0.0, kDimAlpha));
}

void Drawer::release(double travel, bool cancelled) {
  tracking_ = false;
  const double progress = isOpen_ ? -travel : travel;
  if (progress > kSwipeDistance) {
    if (!panel_.isVisible()) reveal();
    setOpen(!isOpen_, true);
    rest();
  } else if (isOpen_ && progress < kTapTolerance && !cancelled) {
    touchMenu();
  } else if (panel_.isVisible()) {
    slide(kSpringTime);
  }
}

void Drawer::setOpen(bool open, bool swiped) {
  isOpen_ = open;
  if (open && options_.onOpen) options_.onOpen(swiped);
  if (!open && options_.onClose) options_.onClose();
}

void Drawer::reveal() {
  app_.get<contracts::Timeline>().stopAllCard();
  options_.layers.open.insert(group_);
  // This handle ends up where the other drawer's is.
  options_.layers.closed.setVisible(false);
  panel_.setVisible(true);
  if (options_.onReveal) options_.onReveal();
}

void Drawer::slide(double time) {
  blocker_ = ui::createBlackFilter(app_.stage().overlay(), app_.screen(), kClear);
  dim_.cancelTransitions();
  moving_.cancelTransitions();
  dim_.transitionTo({.time = time,
                     .alpha = isOpen_ ? kDimAlpha : 0,
                     .easing = isOpen_ ? Easing::linear : Easing::inQuad});
  moving_.transitionTo(
      {.time = time, .x = restingX(), .easing = Easing::outQuad, .onComplete = [this] { rest(); }});
}

void Drawer::rest() {
  blocker_.removeSelf();
  moving_.setX(restingX());
  dim_.setAlpha(isOpen_ ? kDimAlpha : 0);
  if (isOpen_ || !panel_.isVisible()) return;
  panel_.setVisible(false);
  options_.layers.closed.insert(group_);
  options_.layers.closed.setVisible(true);
  if (options_.onHidden) options_.onHidden();
}

double Drawer::inward() const { return options_.side == Side::left ? 1 : -1; }

double Drawer::restingX() const {
  const double closed = options_.side == Side::left ? -kWidth : W;
  return isOpen_ ? closed + kWidth * inward() : closed;
}

}  // namespace vx::notifications

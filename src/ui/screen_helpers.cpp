#include "ui/screen_helpers.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "ui/palette.h"

namespace vx::ui {
namespace {

class Pinch {
 public:
  Pinch(App& app, DisplayObject object) : app_(app), object_(std::move(object)) {}

  void touch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
      app_.stage().setMultitouch(true);
      object_.takeFocus();
      fingers_[event.id] = event.position;
      grab();
    } else if (event.isOver()) {
      fingers_.erase(event.id);
      app_.stage().setMultitouch(false);
      grab();
    } else if (fingers_.contains(event.id)) {
      fingers_[event.id] = event.position;
      follow();
    }
  }

 private:
  static constexpr double kSmallestScale = 0.05;

  Point finger() const { return object_.parent().contentToLocal(fingers_.begin()->second); }
  double spread() const {
    const Point between = fingers_.begin()->second - fingers_.rbegin()->second;
    return std::max(1.0, std::hypot(between.x, between.y));
  }

  void grab() {
    if (fingers_.empty()) return;
    offset_ = object_.position() - finger();
    scalePerUnit_ = object_.xScale() / spread();
  }

  void follow() const {
    if (fingers_.size() > 1) {
      return object_.setScale(std::max(kSmallestScale, scalePerUnit_ * spread()));
    }
    const Group parent = object_.parent();
    const Point wanted = parent.localToContent(finger() + offset_);
    object_.setPosition(
        parent.contentToLocal({std::clamp(wanted.x, 0.0, W), std::clamp(wanted.y, 0.0, app_.H)}));
  }

  App& app_;
  DisplayObject object_;
  std::map<int, Point> fingers_;
  Point offset_;
  double scalePerUnit_ = 1;
};

// The smaller and the larger of the scales that make the object as wide and as high as `size`.
std::pair<double, double> scalesFor(Size size, const DisplayObject& object) {
  const Size own = object.size();
  if (own.width <= 0 || own.height <= 0) return {1, 1};
  return std::minmax({size.width / own.width, size.height / own.height});
}

}  // namespace

Shape createBlackFilter(const Group& group, Rect frame, Color color) {
  const Shape filter = group.newRect(frame, color);
  filter.swallowInput();
  return filter;
}

void vxscale(Size size, const DisplayObject& object) {
  object.setScale(scalesFor(size, object).second);
}

void scaleToFit(Size size, const DisplayObject& object) {
  object.setScale(scalesFor(size, object).first);
}

void shrinkToWidth(double width, const DisplayObject& object) {
  object.setScale(width > 0 && object.width() > width ? width / object.width() : 1);
}

void pinchAndMove(App& app, const DisplayObject& object) {
  const Ref<Pinch> pinch = object.attach<Pinch>(app, object);
  if (!pinch) return;
  object.onTouch([pinch](const TouchEvent& event) {
    pinch->touch(event);
    return true;
  });
  object.lifetime().onEnd([&app] { app.stage().setMultitouch(false); });
}

void removeWith(Lifetime owner, const DisplayObject& object) {
  // The clean-up sits in a scope of the object's, so none piles up on a long-lived owner.
  if (const auto link = object.attach<Scope>(std::move(owner))) {
    link->lifetime().onEnd([object] { object.removeSelf(); });
  }
}

Shape newCard(const Group& group, Rect frame) {
  const Shape card = group.newRoundedRect(frame, kCardRadius);
  card.setStroke(kHairline, 2);
  return card;
}

void Func(std::string_view name, const Shape& object) {
  if (name == "pointGreen") object.setFillColor(kGreen);
  if (name == "pointGray") object.setFillColor(Color::grey(200));
}

}  // namespace vx::ui

#include "platform/display/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/display/input.h"
#include "platform/display/node.h"
#include "platform/display/stage.h"

namespace vx {
namespace {

using Phase = ScrollEvent::Phase;

constexpr double kOverPull = 0.5;       // the share of the finger's travel beyond a limit
constexpr double kFriction = 0.997;     // the share of a throw's speed left after 1 ms
constexpr double kBraking = 0.97;       // the same beyond a limit
constexpr double kRestingSpeed = 0.05;  // units a millisecond
constexpr double kTopSpeed = 8;
constexpr double kCatchSpeed = 0.3;  // a touch that stops a faster throw is not a tap
constexpr double kStillFingerTime = 80;
constexpr double kSpringTime = 300;

}  // namespace

class ScrollView::Scroller {
 public:
  Scroller(Group view, const ScrollViewOptions& options)
      : view(view),
        axis(options.axis),
        stage_(view.node()->stage),
        length_(along({options.frame.width, options.frame.height})),
        startPadding_(options.startPadding),
        endPadding_(options.endPadding) {
    view.newRect({0, 0, options.frame.width, options.frame.height}, options.background);
    content = view.newGroup();
    place();
    listeners.add(view.lifetime(), options.listener);
    // The view takes the touches that nothing in it wants, and lets taps through.
    view.children().front().onTouch([this](const TouchEvent& event) { return touch(event); });
    view.onDrag(axis, [this](const TouchEvent& event) { drag(event); });
    view.node()->input.wheel = [this](Point scroll) { return wheel(scroll); };
  }

  double endPosition() const {
    const auto& bounds = content ? content.node()->localBounds() : std::nullopt;
    const double reach =
        contentLength.value_or(bounds ? along(bounds->at(Anchor::bottomRight)) : 0);
    return std::min(0.0, length_ - startPadding_ - reach - endPadding_);
  }

  void setPadding(double start, double end) {
    startPadding_ = start;
    endPadding_ = end;
    place();
  }

  void shift(double distance) {
    glideShift_ += distance;
    moveTo(position + distance);
  }

  void glide(double target, double time, Action onComplete) {
    halt();
    if (time <= 0) {
      moveTo(target);
      if (onComplete && view) onComplete();
      return;
    }
    glideShift_ = 0;
    const double startTime = timers().now();
    motion_ = timers().onEnterFrame(view.lifetime(), [=, this, from = position] {
      const double progress = std::min(1.0, (timers().now() - startTime) / time);
      if (progress >= 1) halt();
      moveTo(std::lerp(from, target, ease(Easing::outCubic, progress)) + glideShift_);
      if (progress < 1 || !view) return;
      announce(Phase::stopped);
      if (onComplete && view) onComplete();
    });
  }

  const Group view;
  const Axis axis;
  Group content;
  CallbackList<const ScrollEvent&> listeners;
  std::optional<double> contentLength;
  double position = 0;
  bool locked = false;
  bool dragging = false;

 private:
  Timers& timers() const { return stage_.services().timers; }
  double along(Point point) const { return axis == Axis::vertical ? point.y : point.x; }
  double withinLimits(double value) const { return std::clamp(value, endPosition(), 0.0); }
  void announce(Phase phase) const { listeners({phase, position}); }

  void place() const {
    const double offset = position + startPadding_;
    content.setPosition(axis == Axis::vertical ? Point(0, offset) : Point(offset, 0));
  }

  void moveTo(double target) {
    if (target == position) return;
    position = target;
    place();
    announce(Phase::moved);
  }

  void halt() {
    motion_.cancel();
    speed_ = 0;
  }

  bool touch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began && motion_ && position == withinLimits(position) &&
        speed_ != 0) {
      if (std::abs(speed_) > kCatchSpeed) stage_.input().cancelTap();
      halt();
      announce(Phase::stopped);
    }
    return true;
  }

  void drag(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
      if (locked) return;
      halt();
      dragging = true;
      last_ = event;
      announce(Phase::began);
    } else if (dragging && event.phase == TouchPhase::moved) {
      follow(event);
    } else if (dragging) {
      dragging = false;
      if (event.time - last_.time > kStillFingerTime || locked) speed_ = 0;
      release();
    }
  }

  void follow(const TouchEvent& event) {
    const double step = along(event.position - last_.position);
    const double elapsed = event.time - last_.time;
    if (elapsed > 0) {
      speed_ = std::clamp(std::lerp(speed_, step / elapsed, 0.7), -kTopSpeed, kTopSpeed);
    }
    last_ = event;
    if (locked) return;
    // Where the finger alone would have taken the content, then with the pull's resistance.
    const double inside = withinLimits(position);
    const double free = inside + (position - inside) / kOverPull + step;
    moveTo(std::lerp(withinLimits(free), free, kOverPull));
  }

  void release() {
    const double thrown = speed_;
    if (position != withinLimits(position) || std::abs(thrown) < kRestingSpeed) {
      announce(Phase::ended);
      if (!motion_) settle();
      return;
    }
    motion_ = timers().onEnterFrame(view.lifetime(), [this] { coast(); });
    announce(Phase::ended);
  }

  void coast() {
    const bool beyond = position != withinLimits(position);
    speed_ *= std::pow(beyond ? kBraking : kFriction, Timers::kFrameTime);
    if (std::abs(speed_) < kRestingSpeed) {
      settle();
    } else {
      moveTo(position + speed_ * Timers::kFrameTime);
    }
  }

  // Springs back from beyond a limit. A listener may send the content elsewhere instead.
  void settle() {
    halt();
    const double rest = withinLimits(position);
    if (rest == position) return announce(Phase::stopped);
    const Phase limit = position > rest ? Phase::startLimit : Phase::endLimit;
    glide(rest, kSpringTime, {});
    announce(limit);
  }

  bool wheel(Point scroll) {
    // An ordinary wheel also moves a horizontal strip.
    const double step = axis == Axis::horizontal && scroll.x == 0 ? scroll.y : along(scroll);
    if (locked || dragging || step == 0) return false;
    halt();
    const double wanted = position + step;
    const double target = withinLimits(wanted);
    const bool arrives = target != position;
    moveTo(target);
    if (target != wanted && (arrives || step < 0)) {
      announce(step > 0 ? Phase::startLimit : Phase::endLimit);
    }
    announce(Phase::stopped);
    return true;
  }

  Stage& stage_;
  const double length_;
  double startPadding_;
  double endPadding_;
  double speed_ = 0;
  double glideShift_ = 0;
  TouchEvent last_;
  Timer motion_;
};

ScrollView::ScrollView(const Group& parent, ScrollViewOptions options) {
  const Group view = parent.newContainer({0, 0, options.frame.width, options.frame.height})
                         .at(options.frame.at(Anchor::topLeft));
  DisplayObject::operator=(view);
  scroller_ = view.attach<Scroller>(view, options);
}

Group ScrollView::content() const { return scroller_ ? scroller_->content : Group(); }

void ScrollView::addListener(Lifetime owner,
                             std::function<void(const ScrollEvent&)> listener) const {
  if (scroller_) scroller_->listeners.add(std::move(owner), std::move(listener));
}

double ScrollView::getContentPosition() const { return scroller_ ? scroller_->position : 0; }

double ScrollView::endPosition() const { return scroller_ ? scroller_->endPosition() : 0; }

bool ScrollView::isDragging() const { return scroller_ && scroller_->dragging; }

void ScrollView::scrollToPosition(double position, double time, Action onComplete) const {
  if (scroller_) scroller_->glide(position, time, std::move(onComplete));
}

void ScrollView::shift(double distance) const {
  if (scroller_) scroller_->shift(distance);
}

void ScrollView::setContentLength(std::optional<double> length) const {
  if (scroller_) scroller_->contentLength = length;
}

void ScrollView::setPadding(double start, double end) const {
  if (scroller_) scroller_->setPadding(start, end);
}

void ScrollView::setIsLocked(bool locked) const {
  if (scroller_) scroller_->locked = locked;
}

void ScrollView::takeFocus(const TouchEvent& event) const {
  if (scroller_) node()->stage.input().handOver(*this, scroller_->axis, event);
}

}  // namespace vx

#include "platform/qt/window/controls.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <cmath>

#include "platform/display/input.h"
#include "platform/display/node.h"
#include "platform/display/stage.h"
#include "platform/qt/convert.h"
#include "platform/qt/window/window.h"

namespace vx::qt {
namespace {

// A widget lies above all that is painted, so it has to step aside for a popup or a page in front.
bool isCovered(const DisplayObject& object, Point point) {
  for (const DisplayObject& target : object.node()->stage.input().targetsAt(point)) {
    if (target == object) break;
    const auto* shape = std::get_if<ShapeContent>(&target.node()->content);
    if (shape && shape->fill.a > 0 && target.node()->input.swallows) return true;
  }
  return false;
}

}  // namespace

Controls::Controls(Window& window, Timers& timers, const Log& log)
    : window_(window), timers_(timers), log_(log) {
  window_.onFrame = [this] {
    // Hiding a field tells its listener, which may make another.
    for (Control* control : std::set(all_)) control->follow();
  };
  // A click elsewhere drops the focus only when it is over: "ended" often moves the very button
  // that is being clicked. What an input method holds is in the field before the button acts.
  window_.onPress = [this] {
    if (focused_) QGuiApplication::inputMethod()->commit();
    dismissAfterClick_ = true;
  };
  window_.onRelease = [this] {
    if (dismissAfterClick_) dismissKeyboard();
  };
}

Controls::~Controls() { window_.onFrame = window_.onPress = window_.onRelease = nullptr; }

std::shared_ptr<NativeTextField> Controls::textField(DisplayObject object, TextFieldOptions options,
                                                     bool multiLine) {
  return newFieldControl(*this, std::move(object), std::move(options), multiLine);
}

std::shared_ptr<NativeWebView> Controls::webView(DisplayObject object, WebViewOptions options) {
  return newWebControl(*this, timers_, std::move(object), std::move(options));
}

void Controls::dismissKeyboard() {
  if (focused_) QGuiApplication::inputMethod()->commit();
  window_.setFocus();
  if (Control* control = std::exchange(focused_, nullptr)) control->focusChanged(false);
}

Control::Control(Controls& controls, DisplayObject object)
    : controls_(controls), object_(std::move(object)) {
  controls_.all_.insert(this);
}

Control::~Control() {
  controls_.all_.erase(this);
  if (isFocused()) controls_.focused_ = nullptr;
}

void Control::follow() {
  const Node* node = object_.node();
  const std::optional<Rect> shown = node ? node->visibleBounds() : std::nullopt;
  QWidget* view = widget();
  const bool hidden = !shown || isCovered(object_, shown->center());
  if (!view) {
    if (!hidden) cameIntoView();
    return;
  }
  if (hidden) {
    // One that has yet to slide into view keeps the focus that it was given.
    if (!view->isHidden()) hide();
    return;
  }

  const Transform toWindow = window().toWindow();
  const Transform map = toWindow * node->toScreen();
  const QRect frame = toQt(map.map(*node->localBounds())).toRect();
  const QRect visible = toQt(toWindow.map(*shown)).toRect() & frame;
  if (visible.isEmpty()) return view->hide();
  view->setGeometry(frame);
  visible == frame ? view->clearMask() : view->setMask(visible.translated(-frame.topLeft()));
  const double scale = std::hypot(map.c, map.d);
  if (std::exchange(scale_, scale) != scale) rescale(scale);
  view->show();
}

void Control::takeFocus() {
  controls_.dismissAfterClick_ = false;
  Control* previous = std::exchange(controls_.focused_, this);
  if (previous == this) return;
  if (previous) {
    controls_.focused_ = nullptr;
    previous->focusChanged(false);
    if (controls_.focused_) return;  // its listener has given the focus to another
    controls_.focused_ = this;
  }
  widget()->setFocus();
  focusChanged(true);
}

void Control::hide() {
  QWidget* view = widget();
  if (!view) return;
  // Otherwise Qt would hand the focus to the next field.
  if (isFocused() || view->isAncestorOf(window().focusWidget())) controls_.dismissKeyboard();
  view->hide();
}

}  // namespace vx::qt

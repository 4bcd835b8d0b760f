// The native views: Qt widgets that lie over the window and follow their nodes.
#pragma once

#include <QWidget>
#include <set>

#include "platform/display/native_views.h"

namespace vx {
class Log;
class Timers;
}  // namespace vx

namespace vx::qt {

class Control;
class Window;

class Controls : public NativeViews {
 public:
  Controls(Window& window, Timers& timers, const Log& log);
  ~Controls() override;

  std::shared_ptr<NativeTextField> textField(DisplayObject object, TextFieldOptions options,
                                             bool multiLine) override;
  std::shared_ptr<NativeWebView> webView(DisplayObject object, WebViewOptions options) override;
  void dismissKeyboard() override;

 private:
  friend class Control;

  Window& window_;
  Timers& timers_;
  const Log& log_;
  std::set<Control*> all_;
  // Qt's own focus also comes and goes with menus and other windows, which the app must not see.
  Control* focused_ = nullptr;
  bool dismissAfterClick_ = false;
};

// What text fields and web views share.
class Control {
 public:
  Control(Controls& controls, DisplayObject object);
  virtual ~Control();

  // Brings the widget's place, clip and visibility in step with the node's.
  void follow();

 protected:
  friend class Controls;

  Window& window() const { return controls_.window_; }
  const Log& log() const { return controls_.log_; }
  Lifetime lifetime() const { return object_.lifetime(); }

  bool isFocused() const { return controls_.focused_ == this; }
  void takeFocus();
  void hide();

  // Null while there is none yet.
  virtual QWidget* widget() = 0;
  // Its node has come into view while it has no widget.
  virtual void cameIntoView() {}
  // `scale` is the widget's own pixels to a unit.
  virtual void rescale(double scale) = 0;
  virtual void focusChanged(bool /*focused*/) {}

 private:
  Controls& controls_;
  DisplayObject object_;
  double scale_ = 0;
};

std::shared_ptr<NativeTextField> newFieldControl(Controls& controls, DisplayObject object,
                                                 TextFieldOptions options, bool multiLine);
std::shared_ptr<NativeWebView> newWebControl(Controls& controls, Timers& timers,
                                             DisplayObject object, WebViewOptions options);

}  // namespace vx::qt

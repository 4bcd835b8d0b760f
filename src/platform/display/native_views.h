// Text fields and web views. They are the system's own controls: they follow their group's place
// and visibility, but lie above everything that is drawn.
#pragma once

#include <optional>
#include <string>

#include "platform/display/display.h"

namespace vx {

struct TextFieldEvent {
  enum class Phase { began, editing, ended, submitted };
  Phase phase;
  std::string text;
};

struct TextFieldOptions {
  Rect frame;
  std::string text;
  std::string placeholder;
  double fontSize = 28;
  Color textColor = kBlack;
  bool hasBackground = false;
  bool isSecure = false;
  bool isEditable = true;  // otherwise the text can only be selected
  std::function<void(const TextFieldEvent&)> listener;
};

class TextField : public Placeable<TextField> {
 public:
  using Placeable::Placeable;

  std::string text() const;
  // The listener hears only of what the user does.
  void setText(const std::string& text) const;
  void setKeyboardFocus() const;
};

// One line, which Return submits; and many lines.
TextField newTextField(const Group& parent, TextFieldOptions options);
TextField newTextBox(const Group& parent, TextFieldOptions options);

// Sent with the requests of a web view to the pages of one origin, and to no other; it never
// shows in an address.
struct WebCookie {
  std::string origin;  // "http://host:port"
  std::string name;
  std::string value;
};

struct WebViewOptions {
  Rect frame;
  std::string url;
  std::optional<WebCookie> cookie;
  // Asked before each address, the first one and redirects included, never inside the call that
  // made the view. False refuses it. It may remove the view. Only http and https are loaded.
  std::function<bool(const std::string& url)> shouldLoad;
  std::function<void(const std::string& url)> onLoaded;
  std::function<void(const std::string& url)> onFailed;
};

class WebView : public Placeable<WebView> {
 public:
  using Placeable::Placeable;

  void request(const std::string& url) const;
};

WebView newWebView(const Group& parent, WebViewOptions options);

// What a back end supplies. A view is hidden by close() when its node is removed, and destroyed
// after the current event.
class NativeView {
 public:
  virtual ~NativeView() = default;
  virtual void close() = 0;
};

class NativeTextField : public NativeView {
 public:
  virtual std::string text() const = 0;
  virtual void setText(const std::string& text) = 0;
  virtual void focus() = 0;
};

class NativeWebView : public NativeView {
 public:
  virtual void request(const std::string& url) = 0;
};

// `object` is the view's node, whose place and visibility it follows. The callbacks in the
// options are never empty, and do nothing once the node is removed.
class NativeViews {
 public:
  virtual ~NativeViews() = default;
  virtual std::shared_ptr<NativeTextField> textField(DisplayObject object, TextFieldOptions options,
                                                     bool multiLine) = 0;
  virtual std::shared_ptr<NativeWebView> webView(DisplayObject object, WebViewOptions options) = 0;
  virtual void dismissKeyboard() = 0;
};

}  // namespace vx

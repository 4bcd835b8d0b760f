#include "platform/display/native_views.h"

#include "platform/display/node.h"
#include "platform/display/stage.h"

namespace vx {
namespace {

template <class View>
View* viewOf(const DisplayObject& object) {
  Node* node = object.node();
  auto* native = node ? std::get_if<NativeContent>(&node->content) : nullptr;
  return native ? dynamic_cast<View*>(native->view.get()) : nullptr;
}

template <class Handle>
Handle addNative(const Group& parent, Rect frame) {
  if (!parent) return {};
  const Handle object(parent.node()->add(NativeContent{frame.size()}));
  object.swallowInput();
  return object.at(frame.center());
}

void setView(const DisplayObject& object, std::shared_ptr<NativeView> view) {
  Node* node = object.node();
  node->edit([&] { std::get<NativeContent>(node->content).view = std::move(view); });
}

// Not named `bind`: with a temporary lifetime, lookup would prefer the standard one, which binds
// nothing here.
template <class Argument>
void guardWith(std::function<void(Argument)>& callback, const Lifetime& owner) {
  callback = [owner, inner = std::move(callback)](Argument argument) {
    if (owner && inner) inner(argument);
  };
}

TextField newTextInput(const Group& parent, TextFieldOptions options, bool multiLine) {
  const auto field = addNative<TextField>(parent, options.frame);
  if (!field) return {};
  guardWith(options.listener, field.lifetime());
  std::get<NativeContent>(field.node()->content).look = {options.placeholder, options.fontSize,
                                                         options.textColor,   options.hasBackground,
                                                         options.isSecure,    multiLine};
  NativeViews& views = field.node()->stage.services().nativeViews;
  setView(field, views.textField(field, std::move(options), multiLine));
  return field;
}

}  // namespace

std::string TextField::text() const {
  const auto* view = viewOf<NativeTextField>(*this);
  return view ? view->text() : std::string();
}

void TextField::setText(const std::string& text) const {
  if (auto* view = viewOf<NativeTextField>(*this)) view->setText(text);
}

void TextField::setKeyboardFocus() const {
  if (auto* view = viewOf<NativeTextField>(*this)) view->focus();
}

TextField newTextField(const Group& parent, TextFieldOptions options) {
  return newTextInput(parent, std::move(options), false);
}

TextField newTextBox(const Group& parent, TextFieldOptions options) {
  return newTextInput(parent, std::move(options), true);
}

void WebView::request(const std::string& url) const {
  if (auto* view = viewOf<NativeWebView>(*this)) view->request(url);
}

WebView newWebView(const Group& parent, WebViewOptions options) {
  const auto web = addNative<WebView>(parent, options.frame);
  if (!web) return {};
  const Lifetime owner = web.lifetime();
  options.shouldLoad = [owner, ask = std::move(options.shouldLoad)](const std::string& url) {
    return owner && (!ask || ask(url)) && owner;
  };
  guardWith(options.onLoaded, owner);
  guardWith(options.onFailed, owner);
  setView(web, web.node()->stage.services().nativeViews.webView(web, std::move(options)));
  return web;
}

}  // namespace vx

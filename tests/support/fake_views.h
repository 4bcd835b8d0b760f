// Text fields and web views without a window.
#pragma once

#include <vector>

#include "platform/display/native_views.h"
#include "support/fail.h"
#include "support/test_clock.h"

namespace vx::test {

class FakeViews;

class FakeTextField : public NativeTextField, public std::enable_shared_from_this<FakeTextField> {
 public:
  FakeTextField(FakeViews& views, TextFieldOptions options, bool multiLine)
      : options(std::move(options)), multiLine(multiLine), views_(views) {}

  TextFieldOptions options;
  bool multiLine;
  bool closed = false;

  void tell(TextFieldEvent::Phase phase) const { options.listener({phase, options.text}); }

  std::string text() const override { return options.text; }
  void setText(const std::string& text) override { options.text = text; }
  void focus() override;
  void close() override;

 private:
  FakeViews& views_;
};

struct WebPage {
  int status = 200;  // below 0: it could not be fetched
  std::string location;
  std::string html;
};

class FakeWebView : public NativeWebView {
 public:
  FakeWebView(FakeViews& views, DisplayObject object, WebViewOptions options)
      : object(std::move(object)), views_(views), options_(std::move(options)) {}

  DisplayObject object;
  std::vector<std::string> asked;  // every address that the listener was asked about
  std::string url;                 // of the page on show
  std::string html;

  // The page goes to `address`, as by a link or a redirect.
  void navigate(const std::string& address);
  // Follows the first link whose text or address holds `text`.
  void click(const std::string& text, Here where = Here::current());

  void request(const std::string& address) override;
  void close() override {}

 private:
  void load(const std::string& address);
  // What the view sends to the address in its Cookie header.
  std::string cookieFor(const std::string& address) const;
  std::string resolved(const std::string& link, const std::string& base) const;

  FakeViews& views_;
  WebViewOptions options_;
};

class FakeViews : public NativeViews {
 public:
  FakeViews(TestClock& clock, Timers& timers) : clock_(clock), timers_(timers) {}

  // What web views find at an address: an empty page, or in a journey the local server's.
  std::function<WebPage(const std::string& url)> fetch = [](const std::string&) {
    return WebPage{};
  };
  // Takes the place of `fetch` where the view sends a cookie ("name=value") to the address.
  std::function<WebPage(const std::string& url, const std::string& cookie)> fetchWithCookie;

  std::shared_ptr<FakeTextField> focused() const { return focused_.lock(); }
  // The text fields and boxes that are still open, oldest first.
  std::vector<std::shared_ptr<FakeTextField>> openTextFields() const;
  // The newest that has not been removed, or null.
  std::shared_ptr<FakeWebView> openWebView() const;
  // The newest that has not been removed and that was asked for an address holding `address`.
  std::shared_ptr<FakeWebView> openWebView(const std::string& address) const;
  // How many have not been removed.
  std::size_t openWebViews() const;
  // Draws the text of each open page where its view is, for a picture of the screen; the
  // drawings go with the groups returned.
  std::vector<Group> drawPages() const;

  std::shared_ptr<NativeTextField> textField(DisplayObject object, TextFieldOptions options,
                                             bool multiLine) override;
  std::shared_ptr<NativeWebView> webView(DisplayObject object, WebViewOptions options) override;
  void dismissKeyboard() override;

 private:
  friend class FakeTextField;
  friend class FakeWebView;

  TestClock& clock_;
  Timers& timers_;
  std::weak_ptr<FakeTextField> focused_;
  std::vector<std::shared_ptr<FakeWebView>> webViews_;
  std::vector<std::weak_ptr<FakeTextField>> textFields_;
};

}  // namespace vx::test

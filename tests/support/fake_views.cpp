#include "support/fake_views.h"

#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <ranges>

#include "platform/network.h"

namespace vx::test {

void FakeTextField::focus() {
  const auto self = shared_from_this();
  if (views_.focused() == self) return;
  views_.dismissKeyboard();
  views_.focused_ = self;
  tell(TextFieldEvent::Phase::began);
}

void FakeTextField::close() {
  closed = true;
  if (views_.focused().get() == this) views_.focused_.reset();
}

void FakeWebView::navigate(const std::string& address) {
  request(address);
  views_.clock_.wait(0);
}

void FakeWebView::click(const std::string& text, Here where) {
  const QRegularExpression anchor(R"(<a\s[^>]*href=(["'])(.*?)\1.*?</a>)",
                                  QRegularExpression::DotMatchesEverythingOption);
  for (auto links = anchor.globalMatch(QString::fromStdString(html)); links.hasNext();) {
    const QRegularExpressionMatch link = links.next();
    if (link.captured().contains(QString::fromStdString(text))) {
      return navigate(resolved(link.captured(2).replace("&amp;", "&").toStdString(), url));
    }
  }
  failTest("No link holds \"" + text + "\" at " + url + ":\n" + html, where);
}

void FakeWebView::request(const std::string& address) {
  views_.timers_.post(object.lifetime(), [this, address] { load(address); });
}

void FakeWebView::load(const std::string& address) {
  asked.push_back(address);
  if (!options_.shouldLoad(address) || !object || !isWebAddress(address)) return;
  const std::string cookie = cookieFor(address);
  WebPage page = cookie.empty() || !views_.fetchWithCookie
                     ? views_.fetch(address)
                     : views_.fetchWithCookie(address, cookie);
  if (page.status < 0) return options_.onFailed(address);
  if (!page.location.empty()) return request(resolved(page.location, address));
  url = address;
  html = std::move(page.html);
  options_.onLoaded(address);
}

std::string FakeWebView::cookieFor(const std::string& address) const {
  const auto& cookie = options_.cookie;
  if (!cookie || !(address + '/').starts_with(cookie->origin + '/')) return "";
  return cookie->name + '=' + cookie->value;
}

std::string FakeWebView::resolved(const std::string& link, const std::string& base) const {
  const QUrl target(QString::fromStdString(link));
  if (!target.isRelative()) return link;
  return QUrl(QString::fromStdString(base)).resolved(target).toEncoded().toStdString();
}

std::shared_ptr<FakeWebView> FakeViews::openWebView() const {
  for (const auto& view : webViews_ | std::views::reverse) {
    if (view->object) return view;
  }
  return nullptr;
}

std::shared_ptr<FakeWebView> FakeViews::openWebView(const std::string& address) const {
  for (const auto& view : webViews_ | std::views::reverse) {
    const bool asked = std::ranges::any_of(view->asked, [&](const std::string& url) {
      return url.find(address) != std::string::npos;
    });
    if (view->object && asked) return view;
  }
  return nullptr;
}

std::size_t FakeViews::openWebViews() const {
  return static_cast<std::size_t>(
      std::ranges::count_if(webViews_, [](const auto& view) { return bool(view->object); }));
}

std::vector<Group> FakeViews::drawPages() const {
  std::vector<Group> drawings;
  for (const auto& view : webViews_) {
    if (!view->object || !view->object.isVisible()) continue;
    QString text = QString::fromStdString(view->html);
    text.remove(QRegularExpression("<(head|title|style|script)[^>]*>.*?</\\1>",
                                   QRegularExpression::DotMatchesEverythingOption));
    text.replace(QRegularExpression("<(br|/p|/h1|/h2|/a|/div|/li)[^>]*>"), "\n");
    text.remove(QRegularExpression("<[^>]*>"));
    text.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">").replace("&#39;", "'");
    text.replace(QRegularExpression("[ \t]+"), " ");
    text.replace(QRegularExpression("\\s*\n\\s*"), "\n");
    const Rect frame = view->object.bounds();
    const Group drawing = view->object.parent().newGroup();
    drawing.newRect(frame, Color::grey(252));
    drawing.newRect({frame.x, frame.y, frame.width, 2}, Color::grey(225));
    drawing
        .newText({.text = text.trimmed().toStdString(),
                  .size = std::min(26.0, frame.height / 3),
                  .color = Color::grey(60),
                  .width = frame.width - 40,
                  .height = frame.height - 20,
                  .align = Align::center})
        .at(Anchor::topCenter, {frame.center().x, frame.y + 10});
    drawings.push_back(drawing);
  }
  return drawings;
}

std::shared_ptr<NativeTextField> FakeViews::textField(DisplayObject, TextFieldOptions options,
                                                      bool multiLine) {
  auto field = std::make_shared<FakeTextField>(*this, std::move(options), multiLine);
  textFields_.push_back(field);
  return field;
}

std::vector<std::shared_ptr<FakeTextField>> FakeViews::openTextFields() const {
  std::vector<std::shared_ptr<FakeTextField>> open;
  for (const auto& weak : textFields_) {
    if (const auto field = weak.lock(); field && !field->closed) open.push_back(field);
  }
  return open;
}

std::shared_ptr<NativeWebView> FakeViews::webView(DisplayObject object, WebViewOptions options) {
  const std::string url = options.url;
  const auto view = std::make_shared<FakeWebView>(*this, std::move(object), std::move(options));
  if (!url.empty()) view->request(url);
  return webViews_.emplace_back(view);
}

void FakeViews::dismissKeyboard() {
  if (const auto field = std::exchange(focused_, {}).lock()) {
    field->tell(TextFieldEvent::Phase::ended);
  }
}

}  // namespace vx::test

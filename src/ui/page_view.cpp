#include "ui/page_view.h"

#include <algorithm>
#include <cmath>

#include "core/library.h"
#include "core/translations.h"
#include "platform/display/native_views.h"
#include "ui/btn.h"
#include "ui/loading.h"
#include "ui/screen_helpers.h"

namespace vx::ui {
namespace {

constexpr double kIconGap = 12;
constexpr double kButtonRoom = 90;
constexpr double kWordRoom = 170;
// The cookie by which the app's own server knows whose pages it shows: its connection pages ask
// the consent of the account that signed in, and of no other.
constexpr auto kSessionCookie = "voxiro_session";

std::optional<WebCookie> sessionCookie(const App& app) {
  if (!app.userInfoData.signedIn()) return std::nullopt;
  const std::string& base = app.config.urlBase;
  const auto host = base.find("://");
  if (host == std::string::npos) return std::nullopt;
  return WebCookie{.origin = base.substr(0, base.find('/', host + 3)),
                   .name = kSessionCookie,
                   .value = app.userInfoData.token};
}

}  // namespace

TitleBar::TitleBar(App& app, const PageOptions& options)
    : Group(options.group.newGroup()),
      app_(&app),
      titleSize_(options.titleSize),
      titleShift_(options.titleShift) {
  newRect({0, 0, W, kTitleBarHeight}, kGreen).swallowInput();
  if (!options.icon.empty()) icon_ = newImage(options.icon);
  title_ = newText({.size = titleSize_, .color = kWhite, .bold = true});
  const bool words = options.back == BackStyle::cancel || !options.rightStr.empty();
  room_ = W - 2 * (words ? kWordRoom : kButtonRoom);
  setTitle(options.title);

  if (options.back == BackStyle::chevron) {
    backButton = newBackBtn(
        app, {.group = *this, .size = {170, kTitleBarHeight}, .action = options.backAction});
  } else if (options.back != BackStyle::none) {
    backButton = close(app, {.group = *this,
                             .cancel = options.back == BackStyle::cancel,
                             .action = options.backAction});
  }
  if (!options.rightStr.empty()) {
    rightButton = ui::newText(app, {.group = *this,
                                    .str = options.rightStr,
                                    .position = {W - 24, kTitleY},
                                    .align = Align::right,
                                    .fontSize = 28,
                                    .bold = true,
                                    .filter = Rect{W - kWordRoom, 0, kWordRoom, kTitleBarHeight},
                                    .action = options.rightAction});
  }
}

void TitleBar::setTitle(const std::string& title) const {
  if (!title_) return;
  const double lead = icon_ ? icon_.width() + kIconGap : 0;
  // A moved title gives up as much room on its other side, so that it stays clear of the buttons.
  const double room = room_ - lead - 2 * std::abs(titleShift_);
  // A title may shrink by a fifth before it is cut.
  title_.setText(core::textTruncate(*app_, title, "…", room * 1.25, titleSize_, true));
  shrinkToWidth(room, title_);
  title_.place(Anchor::center, {(W + lead) / 2 + titleShift_, kTitleY});
  icon_.place(Anchor::centerRight, {title_.bounds().x - kIconGap, kTitleY});
}

Group newNextButton(App& app, NextButtonOptions options) {
  return newPushImage(
      app, {.group = options.bar,
            .image = "Images/icon/nextBtn.png",
            .focus = Point{options.x, kTitleY},
            .str = std::move(options.str),
            .fontSize = 26,
            .fontColor = kDarkGreen,
            // The header's right end, under the status bar's strip.
            .filter = Rect{W - options.touchWidth, SH, options.touchWidth, kTitleBarHeight - SH},
            .action = std::move(options.action)});
}

PageView newPageView(App& app, const PageOptions& options) {
  PageView page{.group = options.group.newGroup(),
                .body = {0, kTitleBarHeight, W, app.H - kTitleBarHeight}};
  createBlackFilter(page.group, app.screen(), options.background);
  page.content = page.group.newGroup();
  page.titleBarGroup = TitleBar(app, options);
  page.group.insert(page.titleBarGroup);
  return page;
}

Sheet newWebPage(App& app, const std::string& title, const std::string& url,
                 std::function<bool(const std::string& url)> shouldLoad) {
  return newWebPageView(app, title, url, std::move(shouldLoad)).sheet;
}

WebPage newWebPageView(App& app, const std::string& title, const std::string& url,
                       std::function<bool(const std::string& url)> shouldLoad, double titleSize) {
  const Sheet sheet(app, {.motion = Motion::fromRight, .time = 230});
  const PageView page = newPageView(app, {.group = sheet.group(),
                                          .title = title,
                                          .titleSize = titleSize,
                                          .backAction = sheet.closer(),
                                          .background = kWhite});
  const Group web = page.content.newGroup();
  const Image spinner = newSpinner(
      app,
      {.group = page.titleBarGroup, .position = {W - 52, kTitleY}, .size = 40, .color = kWhite});
  const auto failed = [&app, page, web, spinner](const std::string&) {
    spinner.removeSelf();
    web.removeSelf();
    page.content.newText({core::tr(app, "WebPageFailed"), 28, kSubTextColor})
        .at(Anchor::center, page.body.center());
  };
  newWebView(web, {.frame = page.body,
                   .url = url,
                   .cookie = sessionCookie(app),
                   .shouldLoad = std::move(shouldLoad),
                   .onLoaded = [spinner](const std::string&) { spinner.removeSelf(); },
                   .onFailed = failed});
  return {sheet, page};
}

}  // namespace vx::ui

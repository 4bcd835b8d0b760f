#include "notifications/settings/inquiry_page.h"

#include "contracts/postcells.h"
#include "core/back_library.h"
#include "core/library.h"
#include "core/scene_library.h"
#include "core/services.h"
#include "core/translations.h"
#include "platform/display/native_views.h"
#include "ui/loading.h"
#include "ui/page_view.h"
#include "ui/vxpopup.h"

namespace vx::notifications {
namespace {

constexpr auto kFormPath = "/feedback/feedback.php";
constexpr double kWebViewDelay = 1000;
constexpr double kModalTop = 120;

}  // namespace

void InquiryPage::createScene(const Json& /*params*/) {
  ui::newPageView(app_, {.group = view(),
                         .title = core::tr(app_, "Help"),
                         .icon = "Images/icon/helpIcon.png",
                         .titleSize = 38,
                         .titleShift = -20,
                         .background = Color::grey(246)});
}

void InquiryPage::enterScene(const Json& /*params*/) {
  app_.get<contracts::Postcells>().playStop();
  app_.get<core::SceneLibrary>().enterPage(visit(), {kInquiryPage});
  app_.get<core::Analytics>().logEvent("helpPage");
  // The modal holds the screen below 120; the web view covers it from the bar down.
  const Rect below{0, ui::kTitleBarHeight, W, app_.H - ui::kTitleBarHeight};
  loading_ = ui::loadingModal(
      app_,
      {.group = view(), .frame = Rect{0, kModalTop, W, app_.H - kModalTop}, .owner = visit()});
  web_ = view().newGroup();
  // The token goes in the address, so the address is never written to the log.
  const std::string url = app_.config.urlBase + kFormPath + "?uid=" + app_.userInfoData.id.text() +
                          "&token=" + core::url_encode(app_.userInfoData.token);
  app_.timers().performWithDelay(web_.lifetime(), kWebViewDelay, [this, below, url] {
    newWebView(web_, {.frame = below, .url = url, .shouldLoad = [this](const std::string& next) {
                        return shouldLoad(next);
                      }});
  });
}

void InquiryPage::exitScene() {
  app_.get<contracts::Postcells>().playStop();
  web_.removeSelf();
  loading_.removeSelf();
}

bool InquiryPage::shouldLoad(const std::string& url) {
  if (url != app_.config.urlBase + kFormPath + "?save=1") return true;
  app_.timers().post(visit(), [this] { thank(); });
  return false;
}

void InquiryPage::thank() {
  loading_.removeSelf();
  web_.removeSelf();
  const Point middle = app_.screen().center();
  const Group popup = ui::vxpopup::create(app_, {.group = view(), .position = middle});
  // The picture stands on a line 30 below the middle, above the two lines of thanks.
  popup.newImage("Images/message/reviewMessage.png").at(Anchor::bottomCenter, {0, 30});
  popup.newText({core::tr(app_, "InquiryPopupText-1"), 32, ui::rgbFunction(1)})
      .at(Anchor::center, {0, 60});
  popup.newText({core::tr(app_, "InquiryPopupText-2"), 32, ui::rgbFunction(1)})
      .at(Anchor::center, {0, 105});
  ui::vxpopup::show(popup);
  // A tap anywhere goes back.
  view().newRect(app_.screen(), kClear).onTap([&app = app_] {
    app.get<core::BackLibrary>().action();
  });
}

}  // namespace vx::notifications

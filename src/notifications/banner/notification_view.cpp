#include "notifications/banner/notification_view.h"

#include <algorithm>

#include "core/library.h"
#include "core/links.h"
#include "core/session.h"
#include "ui/palette.h"
#include "ui/userimage.h"

namespace vx::notifications {
namespace {

constexpr double kSlideTime = 250;
constexpr double kRestTime = 4000;
// Of the background's left edge, which lies off screen even at rest.
constexpr double kStartX = -(W + 240);
constexpr double kRestX = -170;
constexpr double kEndX = W;

constexpr auto kBackground = "Images/background/notificationBar.png";
constexpr double kPadding = 14;
// From the screen's left edge at rest.
constexpr double kIconX = 15;
constexpr double kTextX = 140;
constexpr Size kMessageBox{W - 190, 120};

}  // namespace

NotificationView::NotificationView(App& app) : app_(app) {
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] { banner_.removeSelf(); });
}

bool NotificationView::isAboutSpaceOnScreen(const AppNotificationRecord& event) const {
  const std::string& page = app_.G.nowPage;
  if (page != "tweet" && page != "openspace") return false;
  const core::DeepLink link(event.url);
  const auto sid = link.status<SpaceId>();
  return link.page() == "tweet" && sid && sid == app_.G.openspace_id;
}

Group NotificationView::create(const AppNotificationRecord& event) {
  if (isAboutSpaceOnScreen(event)) {
    notificationEndEvent();
    return {};
  }
  banner_ = app_.stage().newGroup().at({kStartX, ui::kTitleBarHeight}).named("banner");
  draw(event);
  banner_.swallowInput();
  banner_.onTap([this, url = event.url] {
    app_.get<contracts::Notifications>().tapedAction();
    banner_.removeSelf();
    app_.get<core::Links>().gotoPage(url);
  });
  banner_.transitionTo(
      {.time = kSlideTime, .x = kRestX, .easing = Easing::outExpo, .onComplete = [this] {
         slideOutLater();
       }});
  return banner_;
}

void NotificationView::draw(const AppNotificationRecord& event) const {
  TextOptions message{
      .text = event.message, .size = 25, .color = kWhite, .width = kMessageBox.width};
  if (app_.stage().measureText(message).height > kMessageBox.height) {
    message.height = kMessageBox.height;
  }
  const Group texts = banner_.newGroup();
  const double messageBottom = texts.newText(message).bounds().bottom();
  texts.newText({core::diffTime(app_, event.date), 22, ui::rgbFunction(13)})
      .at(Anchor::topLeft, {0, messageBottom});

  const double height = std::max(texts.height(), ui::kIconSize) + 2 * kPadding;
  const Image background = banner_.newImage(kBackground).at(Anchor::topLeft, {});
  background.setSize({background.width(), height});
  background.toBack();
  texts.place(Anchor::centerLeft, {-kRestX + kTextX, height / 2});
  ui::newCircle(app_, {.group = banner_,
                       .image_url = event.userimage_url,
                       .position = {-kRestX + kIconX, (height - ui::kIconSize) / 2}});
}

void NotificationView::slideOutLater() {
  const Action ended = [this] {
    banner_.removeSelf();
    notificationEndEvent();
  };
  app_.timers().performWithDelay(banner_.lifetime(), kRestTime, [this, ended] {
    banner_.transitionTo(
        {.time = kSlideTime, .x = kEndX, .easing = Easing::inQuad, .onComplete = ended});
  });
}

}  // namespace vx::notifications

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
// Where the banner starts and ends, from its place of rest.
constexpr double kStartX = -(W + 70);
constexpr double kEndX = W + 170;

constexpr double kMargin = 6;
constexpr double kPadding = 14;
constexpr double kIconX = 15;
constexpr double kTextX = 140;
constexpr Size kMessageBox{W - 190, 120};

}  // namespace

NotificationView::NotificationView(App& app) : app_(app) {
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] { banner_.removeSelf(); });
}

void NotificationView::create(const AppNotificationRecord& event) {
  banner_ = app_.stage().newGroup().at({kStartX, ui::kTitleBarHeight}).named("banner");
  draw(event);
  banner_.swallowInput();
  banner_.onTap([this, url = event.url] {
    app_.get<contracts::Notifications>().tapedAction();
    banner_.removeSelf();
    app_.get<core::Links>().gotoPage(url);
  });
  banner_.transitionTo(
      {.time = kSlideTime, .x = 0, .easing = Easing::outExpo, .onComplete = [this] {
         slideOutLater();
       }});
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

  // The card's top is the banner's, right below the title bar.
  const Rect card{kMargin, 0, W - 2 * kMargin,
                  std::max(texts.height(), ui::kIconSize) + 2 * kPadding};
  banner_.newRoundedRect(card, ui::kCardRadius, ui::kToastColor.withAlpha(255)).toBack();
  texts.place(Anchor::centerLeft, {kTextX, card.center().y});
  ui::newCircle(app_, {.group = banner_,
                       .image_url = event.userimage_url,
                       .position = {kIconX, card.center().y - ui::kIconSize / 2}});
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

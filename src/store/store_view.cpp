#include "store/store_view.h"

#include "core/translations.h"
#include "platform/display/scroll_view.h"
#include "store/ads/vxads.h"
#include "ui/btn.h"
#include "ui/loading.h"
#include "ui/response_popup.h"

namespace vx::store {
namespace {

constexpr Color kDimShort = Color::grey(0, 200);
constexpr Color kDimShop = Color::grey(0, 100);
constexpr double kAnswerOffset = 125;
constexpr double kAnswerDrop = 100;
constexpr double kMascotTime = 3000;
constexpr double kMascotFade = 100;
constexpr double kMascotRise = 60;
constexpr double kTallScreen = 1136;
constexpr double kShopListTop = SH + 135;
constexpr Size kRewardRow{540, 133};
constexpr double kSeparatorInset = 20;
constexpr double kGrowFrom = 0.2;
constexpr double kCloseInset = 60;
constexpr double kCloseRise = 30;

Group dimmedLayer(App& app, Color dim) {
  const Group group = app.stage().newGroup();
  group.newRect(app.screen(), dim).swallowInput();
  return group;
}

}  // namespace

void StoreView::showShortPointPopup() {
  if (shortPointPopupGroup_) return;
  shortPointPopupGroup_ = dimmedLayer(app_, kDimShort);
  const Group& popup = shortPointPopupGroup_;
  const Point middle = app_.screen().center();
  // The window picture carries its own words.
  popup.newImage("Images/billing/shortWindow.png").at(middle);
  for (const auto& [image, status, side] : {std::tuple{"Images/billing/yesBtn.png", "yes", 1},
                                            {"Images/billing/noBtn.png", "no", -1}}) {
    ui::newPushImage(app_,
                     {.group = popup,
                      .image = image,
                      .focus = Point{middle.x + side * kAnswerOffset, middle.y + kAnswerDrop},
                      .action = [this, status = std::string(status)] { shortPointBtn(status); }});
  }
  // It covers the screen, and may outlive the page that asked for it: the back key closes it, as a
  // "no" would. A page that has more to do on the back key saves its entry on top.
  shortPointBack_ =
      app_.get<core::BackLibrary>().save(popup.lifetime(), [this] { closeShortPointPopup(); });
  dispatchEvent(ShortPointShown{});
}

void StoreView::shortPointBtn(const std::string& status) {
  dispatchEvent(ShortPointAnswer{status});
}

void StoreView::closeShortPointPopup() {
  shortPointBack_.remove();
  fadeAway(shortPointPopupGroup_);
}

// The reference stays until the fade is over, so that nothing opens a second one meanwhile.
void StoreView::fadeAway(Group& popup) {
  if (!popup || popup.alpha() < 1) return;
  popup.newRect(app_.screen(), kClear).swallowInput();  // nothing in it answers any more
  popup.transitionTo(
      {.time = kFadeTime, .alpha = 0, .easing = Easing::inBack, .onComplete = [&popup] {
         popup.removeSelf();
         popup = {};
       }});
}

void StoreView::showLoadingModal() {
  if (loadingModalGroup_) return;
  loadingModalGroup_ = dimmedLayer(app_, kDimShort);
  const Point middle = app_.screen().center();
  loadingModalGroup_.newImage("Images/billing/window.png").at(middle);
  mascot_ = loadingModalGroup_.newGroup().at({middle.x, middle.y - kMascotRise});
  mascot_.newRect(Rect::around({}, {300, 300}), kWhite).setAlpha(0.01);
  mascot_.newImage("Images/billing/mascot1.png").at(Anchor::center, {0, 0});
  nextMascot(1);
}

// Every few seconds the mascot turns to its next picture: 1, 2, 3, 1, ...
void StoreView::nextMascot(int frame) {
  app_.timers().performWithDelay(loadingModalGroup_.lifetime(), kMascotTime, [this, frame] {
    const DisplayObject shown = mascot_.children().back();
    shown.transitionTo(
        {.time = kMascotFade, .alpha = 0, .onComplete = [shown] { shown.removeSelf(); }});
    const int next = frame % 3 + 1;
    mascot_.newImage("Images/billing/mascot" + std::to_string(next) + ".png")
        .at(Anchor::center, {0, 0})
        .faded(0.3)
        .transitionTo({.time = kMascotFade, .alpha = 1});
    nextMascot(next);
  });
}

void StoreView::closeLoadingModal() { fadeAway(loadingModalGroup_); }

void StoreView::showStorePopup() {
  if (shopPopupGroup_) return;
  shopTall_ = app_.H >= kTallScreen;
  shopPopupGroup_ = dimmedLayer(app_, kDimShop);
  const DisplayObject dim = shopPopupGroup_.children().front();
  dim.setAlpha(0);
  dim.transitionTo({.time = kFadeTime, .alpha = 1});

  const Point middle = app_.screen().center();
  const Group content = shopPopupGroup_.newGroup();
  const Image background =
      content.newImage(shopTall_ ? "Images/billing/storeBgTall.png" : "Images/billing/storeBg.png")
          .at(middle);
  const Rect frame = background.bounds();
  ui::newPushImage(app_, {.group = content,
                          .image = "Images/billing/closeBtn.png",
                          .focus = Point{frame.right() - kCloseInset, frame.y - kCloseRise},
                          .action = [this] { shopPopupCloseBtn(); }});
  const double listHeight = app_.H - kShopListTop - (shopTall_ ? 100 : 200);
  const Group masked = content.newGroup();
  masked.setMask("Images/Mask/knock_mask.png", {middle.x, middle.y + 40}, 1, shopTall_ ? 2.2 : 1.8);
  itemGroup_ = ScrollView(masked, {.frame = {50, kShopListTop, W, listHeight}}).content();
  shopLoading_ = ui::loadingModal(app_, {.group = shopPopupGroup_});

  content.setReferencePoint(Anchor::center);
  const double height = content.height();
  const double full = height > app_.H ? (app_.H - SH) / height : 1;
  content.setScale(kGrowFrom);
  content.transitionTo(
      {.time = kFadeTime, .xScale = full, .yScale = full, .easing = Easing::outBack});
  dispatchEvent(StorePopupShown{});
}

// Whatever the list holds, the popup's loading box goes, so that its close button can be reached.
void StoreView::setItems(const std::vector<StoreItem>& items) {
  if (!shopPopupGroup_) return;
  shopLoading_.removeSelf();
  // Each item has its place in the list, by its position; only the reward video has a row.
  for (std::size_t i = 0; i < items.size(); ++i) {
    const StoreItem& item = items[i];
    if (item.id != "ads") continue;
    const Group row = itemGroup_.newGroup();
    row.newRect({0, 0, kRewardRow.width, kRewardRow.height}, kClear).setVisible(false);
    const bool limited = item.limited;
    const Action reward = app_.get<Vxads>().newRewardAction(row);
    ui::newPushImage(app_, {.group = row,
                            .image = "Images/ads/reward_btn.png",
                            .position = {10, 0},
                            .action = [this, limited, reward] {
                              if (!limited) return reward();
                              ui::toast(app_, core::tr(app_, "RewardLimitReached"));
                            }});
    row.newLine({{kSeparatorInset, kRewardRow.height + 5},
                 {kRewardRow.width - kSeparatorInset, kRewardRow.height + 5}},
                Color::grey(220), 2);
    row.setY(double(i) * row.height());
  }
}

void StoreView::shopPopupCloseBtn() {
  closeShopPopup();
  dispatchEvent(ShopPopupClosed{});
}

void StoreView::closeShopPopup() {
  shopLoading_.removeSelf();
  fadeAway(shopPopupGroup_);
}

}  // namespace vx::store

#include "notifications/drawers/right_menu.h"

#include <algorithm>

#include "core/scene_library.h"
#include "core/translations.h"
#include "notifications/list/notice_cell.h"
#include "notifications/settings/push_setting_page.h"
#include "platform/device.h"
#include "ui/btn.h"
#include "ui/empty_state.h"
#include "ui/loading.h"
#include "ui/screen_helpers.h"

namespace vx::notifications {
namespace {

constexpr double kMiddle = Drawer::kWidth / 2;
constexpr double kRefreshTime = 30'000;
constexpr double kPullDistance = 140;
constexpr double kSignOffset = 60;  // of the signs above and below the list

void setAppBadge(App& app, int count) {
  if (app.osIos()) app.device().setBadgeNumber(count);
}

}  // namespace

RightMenu::RightMenu(App& app, const contracts::DrawerLayers& layers)
    : app_(app),
      drawer_(app, {.layers = layers,
                    .side = DrawerOptions::Side::right,
                    .handleImage = "Images/icon/rightMenuBtn.png",
                    .handleArea = {-158, SH, 158, 90},
                    .onOpen =
                        [this](bool swiped) {
                          setAppBadge(app_, 0);
                          if (!swiped) model_->notify();
                        },
                    .onClose =
                        [this] {
                          setBadge(0);
                          model_->writeText();
                        }}),
      // As wide as the screen; the drawer shows its left part.
      scrollView_(drawer_.panel(),
                  {.frame = {0, ui::kTitleBarHeight, W, app.H - ui::kTitleBarHeight}}) {
  addHeader();
  addScrolling();
  setBadge(0);
  buildList();
}

void RightMenu::buildList() {
  scrollView_.scrollToStart(0);
  if (table_) table_->group().removeSelf();
  noGroup_.removeSelf();
  table_.emplace(app_, ui::TableViewOptions{.group = scrollView_.content(), .y = 0});
  model_ = std::make_unique<Notification>(app_);

  const Lifetime lifetime = table_->group().lifetime();
  model_->addEventListener(lifetime, [this](const NoticesEvent& event) { show(event); });
  model_->newIcon.set(lifetime, [this](int count) { setBadge(count); });
  model_->eneded.set(lifetime, [this] { endRefresh(); });
  model_->first();
}

void RightMenu::addHeader() {
  const Group panel = drawer_.panel();
  ui::createBlackFilter(panel, {0, 0, Drawer::kWidth, ui::kTitleBarHeight}, Color::grey(250));
  panel.newRect({0, ui::kTitleBarHeight, Drawer::kWidth, 1}, ui::rgbFunction(5));
  panel.newText({core::tr(app_, "Notifications_2"), 37, ui::rgbFunction(15)})
      .at({W / 2 - 50, ui::kTitleY});
  // The bell's right edge is the drawer's; off iOS it sits 6 lower, as the handle does.
  constexpr double kBellWidth = 48;
  const Rect bell{Drawer::kWidth - 95, SH, 95, 90};
  ui::newPushImage(
      app_, {.group = panel,
             .image = "Images/icon/notificationIcon.png",
             .focus = Point(Drawer::kWidth - kBellWidth / 2, ui::kTitleY + (app_.osIos() ? 0 : 6)),
             .filter = bell,
             .action = [this] { app_.get<core::SceneLibrary>().gotoScene(kPushSettingPage); }});
}

void RightMenu::addScrolling() {
  const Action pulled = [this] {
    // The list stays pulled down until the refresh ends.
    const double beyond = scrollView_.getContentPosition() - kPullDistance;
    scrollView_.scrollToPosition(kPullDistance, 400 * std::max(0.0, beyond) / kPullDistance);
    refreshNewer();
  };
  pullArrow_ = ui::pullToRefresh(app_, {.scrollView = scrollView_,
                                        .position = {kMiddle, -kSignOffset},
                                        .threshold = kPullDistance,
                                        .onRefresh = pulled});
  loadingIcon_ = ui::newSpinner(
      app_, {.group = scrollView_.content(), .position = {kMiddle, kSignOffset}, .size = 48});
  loadingIcon_.setVisible(false);
  scrollView_.addListener(scrollView_.lifetime(), [this](const ScrollEvent& event) {
    if (event.phase == ScrollEvent::Phase::endLimit) loadingIcon_.setVisible(model_->more());
  });
}

void RightMenu::show(const NoticesEvent& event) {
  std::vector<ui::TableCell> cells;
  for (const NoticeRecord& notice : event.notices) {
    cells.push_back(createNoticeCell(app_, table_->group(), notice));
  }
  if (event.page == NoticesEvent::Page::newer) {
    table_->newly(std::move(cells), scrollView_);
  } else {
    table_->more(std::move(cells));
  }
  loadingIcon_.hidden().setY(table_->bottom() + kSignOffset);

  noGroup_.removeSelf();
  if (!table_->cells().empty()) return;
  noGroup_ = ui::newEmptyState({.group = scrollView_.content(),
                                .position = {kMiddle, 400},
                                .image = "Images/ver3_image/noPushIcon.png",
                                .title = core::tr(app_, "NoNotifications"),
                                .message = core::tr(app_, "YouCanCheckNewInformationOfSpace"),
                                .titleSize = 40,
                                .titleColor = ui::rgbFunction(1),
                                .messageSize = 24,
                                .messageColor = ui::rgbFunction(4),
                                .width = Drawer::kWidth - 60});
}

void RightMenu::endRefresh() const {
  if (!pullArrow_.isLoading()) return;
  pullArrow_.setLoading(false);
  if (scrollView_.getContentPosition() >= 0 && !scrollView_.isDragging()) {
    scrollView_.scrollToStart(300);
  }
}

void RightMenu::reload() {
  startTimer();
  refreshNewer();
}

void RightMenu::newReload() {
  setBadge(0);
  buildList();
  startTimer();
}

void RightMenu::startTimer() {
  const Action tick = [this] {
    if (app_.G.nowPage == "home") refreshNewer();
  };
  refreshTimer_.cancel();
  refreshTimer_ =
      app_.timers().performWithDelay(scrollView_.lifetime(), kRefreshTime, tick, Timers::kForever);
}

void RightMenu::setBadge(int count) {
  setAppBadge(app_, count);
  badge_.removeSelf();
  if (count == 0) return;
  badge_ = drawer_.handle().newGroup().at({-22, -20}).faded(0.01).named("notice badge");
  const Image disc = badge_.newImage("Images/ver3_btn/pushIcon.png").at(Anchor::center, {});
  ui::shrinkToWidth(disc.width() - 8,
                    badge_.newText({std::to_string(count), 21, kWhite, true}).at({0, -1}));
  badge_.transitionTo({.time = 500, .alpha = 1});
}

}  // namespace vx::notifications

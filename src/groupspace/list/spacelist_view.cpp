#include "groupspace/list/spacelist_view.h"

#include <algorithm>
#include <numeric>

#include "core/session.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "groupspace/wizard/edited_thread.h"
#include "openspace/matching/matching_view.h"
#include "recording/vxaudio.h"
#include "ui/btn.h"
#include "ui/empty_state.h"
#include "ui/loading.h"
#include "ui/screen_helpers.h"
#include "ui/tab.h"

namespace vx::groupspace {
namespace {

constexpr double kBarHeight = 68;
constexpr Rect kCreateButton{0, 0, 128, kBarHeight};
constexpr double kTabWidth = (W - kCreateButton.width) / 2;
constexpr double kListTop = ui::kTitleBarHeight + kBarHeight;
constexpr double kListMargin = 10;
constexpr int kMostUnread = 99;

// How far the list is pulled down to turn the arrow, to refresh, and for the refresh to be heard.
constexpr double kArmingPull = 80;
constexpr double kRefreshPull = 140;
constexpr double kAudiblePull = 50;
constexpr double kSettleTime = 420;

int addUnread(int sum, const GroupSpaceRecord& group) {
  return std::min(sum + std::clamp(group.unread_num.value_or(0), 0, kMostUnread), kMostUnread);
}

}  // namespace

SpacelistView::SpacelistView(App& app, const Group& page, const Group& tabMenu, Actions actions)
    : app_(app), page_(page), actions_(std::move(actions)) {
  scrollView_ = ScrollView(page, {.frame = {0, kListTop, W, app.H - kListTop},
                                  .startPadding = kListMargin,
                                  .endPadding = kListMargin,
                                  .listener = [this](const ScrollEvent& event) {
                                    if (event.phase != ScrollEvent::Phase::endLimit) return;
                                    // An emptied list would be given the old one's next page.
                                    if (rows_ > 0) actions_.more(showedTab_);
                                  }});
  refreshIcon_ = ui::pullToRefresh(app, {.scrollView = scrollView_,
                                         .position = {W / 2, -kRefreshPull / 2},
                                         .threshold = kRefreshPull,
                                         .armAt = kArmingPull,
                                         .onRefresh = [this] { pulled(); }});
  list_ = scrollView_.content().newGroup();
  clearList();
  createTabMenu(tabMenu);
}

void SpacelistView::createTabMenu(const Group& tabMenu) {
  ui::createBlackFilter(tabMenu, {0, 0, W, kBarHeight}, kWhite);
  tabMenu.newRect({0, kBarHeight - 2, W, 2}, ui::kHairline);

  const Group create = tabMenu.newGroup();
  create.newHitArea(kCreateButton);
  createIcon_ = create
                    .newMovieClip({"Images/icon/editedOpenSpaceBtn.png",
                                   "Images/icon/editedCloseSpaceBtn.png"})
                    .at(kCreateButton.center());
  ui::makeButton(
      app_, create, [icon = createIcon_](bool pressed) { icon.setAlpha(pressed ? 0.6 : 1); },
      [this] { core::guestPermission(app_, [this] { openWizard(); }); });

  const auto button = [this](Tab tab, const char* key, double x) {
    return ui::TabButton{.frame = {x, 0, kTabWidth, kBarHeight},
                         .first = tab == showedTab_,
                         .name = core::tr(app_, key),
                         .fontSize = 26,
                         .underline = ui::kGreen,
                         .action = [this, tab] { select(tab); }};
  };
  ui::Tab(app_, {.group = tabMenu,
                 .btns = {button(Tab::openspace, "Space", kCreateButton.right()),
                          button(Tab::closespace, "Group", W - kTabWidth)}});

  badge_ = tabMenu.newGroup().at({W - 48, kBarHeight / 2}).hidden().named("unread badge");
  badgeBox_ = badge_.newRoundedRect(Rect::around({}, {34, 34}), 10);
  badgeNumber_ = badge_.newText({.size = 20, .bold = true}).at({0, 0});
  showSelected();
}

void SpacelistView::select(Tab tab) {
  if (std::exchange(showedTab_, tab) == tab) return;
  clearList();
  endWaiting();
  actions_.first(tab);
  showSelected();
  loading();
}

void SpacelistView::showSelected() const {
  const bool groups = showedTab_ == Tab::closespace;
  createIcon_.setFrame(groups ? 1 : 0);
  badgeBox_.setFillColor(groups ? kWhite : ui::kSubTextColor);
  badgeBox_.setStroke(groups ? ui::kRed : ui::kSubTextColor, 2);
  badgeNumber_.setTextColor(groups ? ui::kRed : kWhite);
}

void SpacelistView::openWizard() const {
  app_.G.editThread = showedTab_ == Tab::openspace ? kNewOpenSpace : kNewGroup;
  createEditedThread(app_);
}

void SpacelistView::reloadUnreadNum(int count) const {
  // The notices report the count every few seconds, and a still screen must not be repainted.
  const std::string number = std::to_string(std::min(count, kMostUnread));
  if (badgeNumber_.text() == number) return;
  badgeNumber_.setText(number);
  badge_.setVisible(count > 0);
}

void SpacelistView::loading() {
  loading_ = ui::loadingModal(
      app_, {.group = page_, .frame = Rect{0, kListTop, W, app_.H - kListTop}, .name = "spaces"});
}

void SpacelistView::scrollToTop() const { scrollView_.scrollToStart(100); }

void SpacelistView::pulled() {
  scrollView_.scrollToPosition(kRefreshPull, kSettleTime);
  refresh_ = app_.timers().performWithDelay(page_.lifetime(), kSettleTime,
                                            [this] { actions_.first(showedTab_); });
}

void SpacelistView::endWaiting() {
  loading_.removeSelf();
  refresh_.cancel();
  refreshIcon_.setLoading(false);
  const double position = scrollView_.getContentPosition();
  if (position > kAudiblePull) app_.get<recording::Vxaudio>().playSound("Audio/load.mp3");
  // A list that has just been cut back to its first page may end above the screen.
  if (position < scrollView_.endPosition()) scrollView_.scrollToEnd();
  if (position != 0) scrollView_.scrollToStart(kSettleTime);
}

void SpacelistView::firstGaveUp(Tab tab) {
  if (tab != showedTab_) return;
  if (tab == Tab::openspace && rows_ == 0) return firstResponseOpenspace({});
  endWaiting();
}

void SpacelistView::clearList() {
  list_.removeChildren();
  spaceCells_.clear();
  groupCells_.clear();
  rows_ = 0;
  scrollView_.setContentLength(0);
}

Group SpacelistView::newRow() {
  const Group row = list_.newGroup().at({0, rows_++ * openspace::kCellStep});
  scrollView_.setContentLength(rows_ * openspace::kCellStep);
  return row;
}

void SpacelistView::firstResponseOpenspace(const OpenSpaces& spaces) {
  if (showedTab_ != Tab::openspace) return;
  clearList();
  openspace::MatchingView::createCell(app_, newRow());
  moreResponseOpenspace(spaces);
  endWaiting();
}

void SpacelistView::moreResponseOpenspace(const OpenSpaces& spaces) {
  if (showedTab_ != Tab::openspace) return;
  for (const auto& space : spaces) {
    if (spaceCells_.contains(space.sid)) continue;
    const Group row = newRow();
    spaceCells_[space.sid] = row.attach<openspace::OpenspacecellView>(app_, row, space);
  }
}

void SpacelistView::updateResponseOpenspace(const OpenSpaces& spaces) {
  if (showedTab_ != Tab::openspace) return;
  for (const auto& space : spaces) {
    if (spaceCells_.contains(space.sid)) spaceCells_[space.sid]->reload(space);
  }
}

void SpacelistView::firstResponseClosespace(const Groups& groups) {
  if (showedTab_ != Tab::closespace) return;
  clearList();
  if (groups.empty()) showNoGroups();
  moreResponseClosespace(groups);
  reloadUnreadNum(std::accumulate(groups.begin(), groups.end(), 0, addUnread));
  endWaiting();
}

void SpacelistView::moreResponseClosespace(const Groups& groups) {
  if (showedTab_ != Tab::closespace) return;
  for (const GroupSpaceRecord& group : groups) {
    const Group row = newRow();
    groupCells_[group.sid] = row.attach<ClosespacecellView>(app_, row, group);
  }
}

void SpacelistView::updateResponseClosespace(const Groups& groups) {
  if (showedTab_ != Tab::closespace) return;
  int unread = 0;
  for (const GroupSpaceRecord& group : groups) {
    if (!groupCells_.contains(group.sid)) continue;
    groupCells_[group.sid]->reload(group);
    unread = addUnread(unread, group);
  }
  reloadUnreadNum(unread);
}

void SpacelistView::showNoGroups() const {
  list_.newImage("Images/image/noPrivateIcon.png").at({W / 2, 220});
  list_.newText({core::tr(app_, "NoGroups"), 34, ui::kTextColor, true}).at({W / 2, 380});
  list_
      .newText({.text = core::tr(app_, "GroupIsSpaceWhichOnlySelectedAccountCanGo"),
                .size = 26,
                .color = ui::kSubTextColor,
                .width = W - 120,
                .align = Align::center})
      .at(Anchor::topCenter, {W / 2, 420});
  ui::newButton(app_, {.group = list_,
                       .str = core::tr(app_, "NewGroup_2"),
                       .frame = Rect::around({W / 2, 580}, {420, 84}),
                       .action = [this] {
                         app_.get<core::Vxanalysis>().session("group_setting");
                         openWizard();
                       }});
}

}  // namespace vx::groupspace

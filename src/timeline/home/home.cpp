#include "timeline/home/home.h"

#include "account/tutorial.h"
#include "contracts/discovery.h"
#include "contracts/drawers.h"
#include "contracts/notifications.h"
#include "contracts/players.h"
#include "contracts/spaces_tab.h"
#include "contracts/stamps.h"
#include "contracts/styles.h"
#include "core/idle_timer.h"
#include "core/scene_library.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "playback/playlist_list_model.h"
#include "timeline/timeline.h"
#include "ui/resource_maneger.h"

namespace vx::timeline {
namespace {

constexpr double kRefreshTime = 10'000;
constexpr int kTicksBetweenSpaceUpdates = 3;
constexpr double kReloadDelay = 100;
constexpr auto kAwakeKey = "timeline";

}  // namespace

void Home::createScene(const Json& /*params*/) {
  app_.get<core::SceneLibrary>().sceneTable = {{kName}};
  app_.G.nowPage = kName;
  auto& drawers = app_.get<contracts::Drawers>();
  // Below every other entry: a page on top that has lost its own, as one can whose contents a
  // damaged reply took away, is still left by the back key.
  app_.get<core::BackLibrary>().saveBottom(lifetime(), [this, &drawers] {
    if (drawers.isOpen()) return drawers.close();
    if (app_.scenes().getCurrentSceneName() != kName) app_.get<core::SceneLibrary>().goScene();
  });

  frame_.emplace(app_, view());
  app_.get<playback::PlaylistListModel>().first();
  addPortalTab();
  addSpacesTab();
  addTimelineTab();
  frame_->contensSelect(app_.get<HomeModel>().getId(), true);
  frame_->swipEndAction = [this] { app_.get<TimelineCommentView>().stopAllCard(); };
  drawers.reload();
  app_.get<contracts::Styles>().fetchStyle();
}

// The portal is asked for once, when home is built, so that it is there whichever tab home opens
// on.
void Home::addPortalTab() {
  auto& discovery = app_.get<contracts::Discovery>();
  const auto contents =
      frame_->setContents({.id = HomeTab::portal,
                           .title = core::tr(app_, "HomeTabPortal"),
                           .offIcon = "Images/icon/closespace.png",
                           .onIcon = "Images/icon/groupBtn.png",
                           .displayFunction = [this] { displayOtherTab(HomeTab::portal); },
                           .scrollTop = [&discovery] { discovery.scrollPortalToTop(); }});
  discovery.createPortal(contents.page);
}

void Home::addSpacesTab() {
  auto& spaces = app_.get<contracts::SpacesTab>();
  const Action firstDisplay = [this, &spaces] {
    app_.get<account::Tutorial>().talk();
    spaces.first();
  };
  const auto contents =
      frame_->setContents({.id = HomeTab::spaces,
                           .title = core::tr(app_, "HomeTabSpaces"),
                           .offIcon = "Images/icon/openspace.png",
                           .onIcon = "Images/icon/homeBtn.png",
                           .firstDisplayFunction = firstDisplay,
                           .displayFunction = [this] { displayOtherTab(HomeTab::spaces); },
                           .scrollTop = [&spaces] { spaces.scrollToTop(); }});
  spaces.create(contents.page, contents.tabBar);
  app_.get<contracts::Notifications>().unreadEvent.set(
      lifetime(), [&spaces](int count) { spaces.reloadUnreadNum(count); });
}

void Home::addTimelineTab() {
  const Action firstDisplay = [this] {
    app_.get<account::Tutorial>().tweet();
    app_.get<Timeline>().set(Timeline::Mode::first);
  };
  const auto contents =
      frame_->setContents({.id = HomeTab::timeline,
                           .title = core::tr(app_, "HomeTabTimeline"),
                           .offIcon = "Images/icon/timeline.png",
                           .onIcon = "Images/icon/timelineBtn.png",
                           .firstDisplayFunction = firstDisplay,
                           .displayFunction = [this] { displayTimeline(); },
                           .scrollTop = [this] { timelineView_->scrollToTop(); }});
  timelineView_.emplace(app_, contents.page);
  app_.get<Timeline>().firstRequestAnction.set(lifetime(), [this] { timelineView_->loading(); });
}

void Home::displayOtherTab(HomeTab id) {
  app_.get<HomeModel>().setId(id);
  app_.get<core::IdleTimer>().set(true, kAwakeKey);
  timelineView_->removeRuntimeListener();
  showBars(true);
  stopCards();
}

void Home::displayTimeline() {
  app_.get<HomeModel>().setId(HomeTab::timeline);
  app_.get<core::IdleTimer>().set(false, kAwakeKey);
  app_.get<ui::ResourceManeger>().stopAllPlayer();
  timelineView_->addRuntimeListener();
  app_.get<contracts::Players>().bgClose(true);
  if (playController_) playController_->start();
}

void Home::stopCards() {
  app_.get<TimelineCommentView>().stopAllCard();
  if (playController_) playController_->stop();
}

void Home::showBars(bool shown) {
  if (shown) {
    frame_->showTitleBar();
    timelineView_->showRecorder();
  } else {
    frame_->hideTitleBar();
    timelineView_->hiddenRecorder();
  }
}

void Home::enterScene(const Json& params) {
  // However the user came back, nothing lies behind home.
  app_.get<core::SceneLibrary>().sceneTable = {{kName}};
  app_.G.nowPage = kName;
  app_.get<HomeModel>().getId();
  if (const auto tab = readHomeTab(params["showTab"])) frame_->contensSelect(*tab);
  app_.timers().performWithDelay(
      visit(), kRefreshTime, [this] { refresh(); }, Timers::kForever);
  timelineView_->eachTimeEvent();
  app_.get<contracts::Notifications>().getClosespaceBadge();
  app_.get<contracts::SpacesTab>().homeEntered();

  auto& timeline = app_.get<Timeline>();
  if (timeline.isReload) {
    timeline.init();
    app_.timers().performWithDelay(lifetime(), kReloadDelay, [this, &timeline] {
      timeline.set(Timeline::Mode::first);
      timelineView_->setBackGround();
    });
  }
  playController_.emplace(app_, timelineView_->list(),
                          ScrollPlayOptions{.countsFromSecondTick = true});
  if (frame_->getShowContents() == HomeTab::timeline) playController_->start();
  // A list that has hardly moved leaves the bars where they are.
  timelineView_->addEventListener(visit(), [this](const TimelineViewEvent& event) {
    if (event.transition) showBars(*event.transition == TimelineViewEvent::Transition::down);
  });
  app_.get<core::Vxlisten>().playType = "timeline";
}

// The scroll watch runs on: it follows the tab, not the visit.
void Home::exitScene() {
  app_.get<contracts::Stamps>().close();
  app_.get<ui::ResourceManeger>().stopAllPlayer();
  stopCards();
  playController_.reset();
}

void Home::destroyScene() { app_.get<core::IdleTimer>().set(true, kAwakeKey); }

void Home::refresh() {
  ++ticks_;
  const auto tab = frame_->getShowContents();
  if (tab == HomeTab::timeline) app_.get<Timeline>().set(Timeline::Mode::newer);
  if (tab == HomeTab::spaces && ticks_ % kTicksBetweenSpaceUpdates == 0) {
    app_.get<contracts::SpacesTab>().update();
  }
}

}  // namespace vx::timeline

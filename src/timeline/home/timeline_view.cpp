#include "timeline/home/timeline_view.h"

#include "contracts/stamps.h"
#include "core/scene_library.h"
#include "recording/post_comment.h"
#include "recording/rec_button.h"
#include "recording/video_uploader.h"
#include "timeline/card/post_card.h"
#include "timeline/timeline.h"
#include "ui/loading.h"
#include "ui/screen_helpers.h"

namespace vx::timeline {
namespace {

// The list stands between the title bar and the recorder bar.
constexpr double kListTop = SH + 104;
constexpr double kListShorterThanScreen = 300;

constexpr double kRecordButtonSize = 140;
constexpr double kLoadingTop = 30;

constexpr int kWatchFrames = 3;
constexpr double kNearTop = 100;
constexpr double kTurnDistance = 10;

}  // namespace

TimelineView::TimelineView(App& app, const Group& page)
    : app_(app),
      page_(page),
      background_(page.newGroup()),
      scrollView_(page, {.frame = {0, kListTop, W, app.H - kListShorterThanScreen},
                         .startPadding = kIconRise,
                         .listener = [this](const ScrollEvent& event) { scrolled(event); }}),
      list_(app, scrollView_) {
  // An empty list still offers a screen to pull at.
  scrollView_.content().newHitArea(app.screen()).toBack();
  setBackGround();
  app.G.filter_mytimeline_reply = ui::createBlackFilter(page, app.screen()).hidden();
  app.get<contracts::Stamps>().genreDownload();
  addRecorderBar();
  app.G.filter_mytimeline_setVoice = ui::createBlackFilter(page, app.screen()).hidden();
  recordButton_ = page.newGroup();
  addPostingBar();

  auto& timeline = app.get<Timeline>();
  timeline.setList({list_, page.lifetime()});
  timeline.firstRequestEndAction.set(page.lifetime(), [this] { loading_.removeSelf(); });
}

void TimelineView::addRecorderBar() {
  recorderBar_ = page_.newGroup();
  recorderBar_.newImage("Images/timeline/recorder_bg.png")
      .at(Anchor::topLeft, {20, app_.H - 146})
      .swallowInput();
  const auto addShortcut = [&](const char* name, double left, double right, Action action) {
    const Shape area = recorderBar_.newHitArea({left, app_.H - 150, right - left, 130}).named(name);
    area.onTap([this, action] {
      action();
      app_.get<TimelineCommentView>().stopAllCard();
    });
    area.swallowInput();
  };
  addShortcut("postPicture", 140, 240, [this] { app_.get<contracts::Stamps>().openCameraMenu(); });
  addShortcut("postVideo", 240, 350,
              [this] { app_.get<recording::VideoUploader>().open(page_.lifetime()); });
  // The composer opens with a new book; no card may play on behind it.
  const Shape flipBook =
      recorderBar_.newHitArea({365, app_.H - 150, 110, 130}).named("postFlipBook");
  flipBook.onTap([this] {
    app_.get<TimelineCommentView>().stopAllCard();
    app_.get<core::SceneLibrary>().gotoScene("Controller.mangaUpload", Json::object(),
                                             Effect::crossFade);
  });
  flipBook.swallowInput();
}

void TimelineView::addPostingBar() {
  const recording::PostingBar bar(app_, page_);
  bar.group().setY(ui::kTitleBarHeight);
  app_.get<recording::PostComment>().postingAction.add(bar.lifetime(), [this, bar] {
    if (app_.G.nowPage == "home") bar.show();
  });
  app_.runtime().addEventListener<recording::PostCommentEvent>(
      bar.lifetime(), [bar](const recording::PostCommentEvent& event) {
        if (event.phase == recording::PostCommentEvent::Phase::erroroccurred) bar.close();
      });
  app_.get<Timeline>().postEndAction.set(bar.lifetime(), [this] {
    recording::PostingBar::stopAll(app_);
    // Posts that arrive above the reader move the position, though nobody has scrolled.
    reference_ = scrollView_.getContentPosition();
  });
}

void TimelineView::loading() {
  loading_ = ui::loadingModal(app_, {.group = page_,
                                     .frame = Rect{0, kLoadingTop, W, app_.H},
                                     .centre = app_.screen().center(),
                                     .passTouches = true,
                                     .name = "timeline"});
}

void TimelineView::setBackGround() {
  background_.removeChildren();
  background_.newRect(app_.screen());
}

void TimelineView::eachTimeEvent() {
  recordButton_.removeChildren();
  // Under the button, so that a press just beside it reaches no card.
  recordButton_.newHitArea({26, app_.H - 134, kRecordButtonSize, kRecordButtonSize}).swallowInput();
  auto& recButton = app_.get<recording::RecButton>();
  recButton.set();
  recButton.create(recordButton_, true).setPosition({26, app_.H - 134});
}

void TimelineView::moveRecorder(double y) {
  if (std::exchange(recorderY_, y) == y) return;
  for (const Group& group : {recorderBar_, recordButton_}) {
    group.cancelTransitions();
    group.transitionTo({.time = 70, .y = y});
  }
}

void TimelineView::scrolled(const ScrollEvent& event) const {
  if (event.phase == ScrollEvent::Phase::startLimit) app_.get<Timeline>().getNewly();
  if (event.phase == ScrollEvent::Phase::endLimit) app_.get<Timeline>().set(Timeline::Mode::older);
}

void TimelineView::addRuntimeListener() {
  if (watch_) return;
  watch_ = app_.timers().onEnterFrame(page_.lifetime(), [this] { timelineRuntimeListener(); });
}

void TimelineView::timelineRuntimeListener() {
  using enum TimelineViewEvent::Transition;
  if (++frames_ % kWatchFrames != 0 || !scrollView_) return;
  const double y = scrollView_.getContentPosition();
  const double reference = reference_.value_or(y);
  reference_ = reference;
  TimelineViewEvent event{.y = y};
  if (y > -kNearTop) {
    event.transition = down;
  } else if (reference - y > kTurnDistance) {
    event.transition = up;
    reference_ = y;
  } else if (y - reference > kTurnDistance) {
    event.transition = down;
    reference_ = y;
  }
  dispatchEvent(event);
}

}  // namespace vx::timeline

#include "postcells/cells/voice_controls.h"

#include <algorithm>
#include <cmath>

#include "core/vxanalysis.h"
#include "postcells/page_rule.h"
#include "postcells/set_comment.h"
#include "ui/btn.h"
#include "ui/loading.h"

namespace vx::postcells {
namespace {

constexpr double kSecond = 1000;

constexpr double kSwapTime = 170;
constexpr double kSpinDelay = 300;
constexpr double kTurnTime = 1800;

double shownDuration(double duration) { return std::max(1.0, std::ceil(duration)); }

std::pair<const char*, const char*> imagesOf(PlayButton look) {
  if (look == PlayButton::stamp) {
    return {"Images/ver3_comment/stampPlayIcon.png", "Images/ver3_comment/stampStopIcon.png"};
  }
  if (look == PlayButton::single) {
    return {"Images/ver3_btn/singleCommentPlay.png", "Images/ver3_btn/singleCommentStop.png"};
  }
  if (look == PlayButton::wide || look == PlayButton::viewer) {
    return {"Images/Btn/normalLongPlayBtn.png", "Images/Btn/normalLongStopBtn.png"};
  }
  return {"Images/Btn/normalPlayBtn.png", "Images/Btn/normalStopBtn.png"};
}

// Tells the buttons, the list on show and the listening record what a voice does.
struct VoiceReporter {
  App& app;
  PostPtr post;
  std::shared_ptr<VoiceDisplay> display;
  bool tellsList;
  bool listensToPictures;

  PostId id() const { return firstId({post->tweet_id, post->original_mid}); }
  bool recordsListening() const {
    if (post->type == PostType::pictureWithVoice) return listensToPictures;
    return post->type != PostType::stamp;
  }
  Ref<VoiceControls> controls() const {
    return display->inViewer ? display->inViewer : display->inCell;
  }

  void loading() const {
    if (const auto shown = controls()) shown->showLoading();
  }

  void started() const {
    if (const auto shown = controls()) shown->showPlaying();
    using enum VoiceDisplay::Start;
    display->started = display->inViewer ? inViewer : inCell;
    if (display->started == inViewer) return;
    if (tellsList) app.get<SetComment>().playerStartAction(id());
    if (recordsListening()) app.get<core::Vxlisten>().playStart(id());
  }

  void stopped(bool continue_play) const {
    for (const auto& shown : {display->inCell, display->inViewer}) {
      if (shown) shown->showIdle();
    }
    using enum VoiceDisplay::Start;
    const VoiceDisplay::Start started = std::exchange(display->started, none);
    if (started == inCell && recordsListening()) {
      app.get<core::Vxlisten>().isset(id(), shownDuration(post->duration));
    }
    // The list hears nothing of a voice that began in the viewer, even when its end is reported
    // after the viewer has gone.
    if (!tellsList || started == inViewer || (display->inViewer && started != inCell)) return;
    // A list that heard of the start must hear of the end, but plays nothing under the viewer.
    const auto& list = app.get<SetComment>();
    const auto& hook =
        continue_play && !display->inViewer ? list.playerStopAction : list.forcedPlayerStopAction;
    hook(firstId({id(), post->mid}));
  }
};

}  // namespace

VoiceControls::VoiceControls(const CellState& cell, const Group& group, PlayButton look,
                             bool takesTaps)
    : app_(cell.app),
      duration_(cell.post->duration),
      countdownFrom_(cell.post->precise_time.value_or(duration_)),
      fromZero_(cell.ownRequests),
      // So do a picture's seconds in a reply thread, in the cell and in its viewer.
      bySecond_(cell.countsBySecond ||
                (cell.isReply && cell.post->type == PostType::pictureWithVoice)) {
  const auto button = [&](const char* image, Action action) {
    return ui::newPushImage(app_, {.group = group,
                                   .image = image,
                                   .focus = Point(),
                                   .action = takesTaps ? std::move(action) : nullptr});
  };
  const auto [playImage, stopImage] = imagesOf(look);
  play_ = button(playImage, [player = cell.player] { player->playOfBtn(); });
  stop_ = button(stopImage, [player = cell.player] { player->stopOfBtn(); }).faded(0);
  if (look == PlayButton::stamp) return;
  // The post's own page shows its voice larger.
  const bool single = look == PlayButton::single;
  const double secondsX = single ? 40 : look == PlayButton::viewer ? 30 : 22;
  // A picture in a reply thread has a smaller panel.
  const bool replyPanel =
      cell.isReply && cell.post->type == PostType::pictureWithVoice && look != PlayButton::viewer;
  const double secondsSize = single ? 40 : replyPanel ? 32 : 35;
  seconds_ = group.newText({.size = secondsSize, .color = kWhite, .bold = true}).at({secondsX, -1});
  loadingImage_ =
      single ? "Images/ver3_btn/singleCommentLoading.png" : "Images/Btn/normalLoadingBtn.png";
  showSeconds(secondsAtRest());
  loading_ = group.newGroup();
}

// The user page's viewer rounds up without a minimum, so a voice of no length shows 0.
double VoiceControls::secondsAtRest() const {
  return fromZero_ ? std::ceil(duration_) : shownDuration(duration_);
}

void VoiceControls::showLoading() const {
  // A stamp's button has no loading marks.
  if (loadingImage_.empty()) return;
  loading_.newImage(loadingImage_).at({});
  const Image mark = loading_.newImage("Images/icon/loadingIcon.png").at({});
  app_.timers().performWithDelay(mark.lifetime(), kSpinDelay,
                                 [&app = app_, mark] { ui::spin(app, mark, kTurnTime); });
}

void VoiceControls::showPlaying() {
  swap(true);
  countdown_.cancel();
  if (bySecond_) {
    auto shown = std::make_shared<double>(secondsAtRest());
    showSeconds(*shown);
    countdown_ = app_.timers().performWithDelay(
        seconds_.lifetime(), kSecond,
        [this, shown] { showSeconds(*shown = std::max(0.0, *shown - 1)); }, Timers::kForever);
    return;
  }
  const double endTime = app_.timers().now() + countdownFrom_ * 1000;
  countdown_ = app_.timers().onEnterFrame(seconds_.lifetime(), [this, endTime] {
    const double left = std::max(0.0, endTime - app_.timers().now()) / 1000;
    showSeconds(std::ceil(left));
    if (left < 1) countdown_.cancel();
  });
}

void VoiceControls::showIdle() {
  swap(false);
  countdown_.cancel();
  showSeconds(secondsAtRest());
}

void VoiceControls::swap(bool playing) const {
  loading_.removeChildren();
  for (const auto& [button, shown] : {std::pair(play_, !playing), std::pair(stop_, playing)}) {
    button.cancelTransitions();
    button.transitionTo({.time = kSwapTime, .alpha = shown ? 1 : 0});
  }
}

void VoiceControls::showSeconds(double seconds) const {
  const std::string text = std::to_string(std::lround(seconds));
  if (text != seconds_.text()) seconds_.setText(text);
}

double roundDuration(PostRecord& post) {
  return std::exchange(post.duration, shownDuration(post.duration));
}

void addVoice(CellState& cell) {
  cell.voice = std::make_shared<VoiceDisplay>();
  const VoiceReporter reporter{cell.app, cell.post, cell.voice, cell.group && !cell.isReply,
                               cell.listensToPictures};
  cell.player = cell.app.get<CellPlayers>().newPlayer(
      {.url = cell.post->status,
       .onLoading = cell.isReply ? Action() : [reporter] { reporter.loading(); },
       .onStarted = [reporter] { reporter.started(); },
       .onStopped = [reporter](bool continue_play) { reporter.stopped(continue_play); }});
}

Ref<VoiceControls> addVoiceControls(const CellState& cell, const Group& parent, Point center,
                                    PlayButton look, bool takesTaps) {
  const Group group = parent.newGroup().at(center);
  return group.attach<VoiceControls>(cell, group, look, takesTaps);
}

}  // namespace vx::postcells

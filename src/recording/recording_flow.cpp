#include "recording/recording_flow.h"

#include <algorithm>
#include <cmath>

#include "account/tutorial_view.h"
#include "contracts/discovery.h"
#include "contracts/notifications.h"
#include "contracts/players.h"
#include "contracts/postcells.h"
#include "contracts/stamps.h"
#include "contracts/timeline.h"
#include "core/library.h"
#include "core/services.h"
#include "core/session.h"
#include "recording/post_comment.h"
#include "recording/rec_button.h"
#include "recording/vxaudio.h"
#include "ui/response_popup.h"

namespace vx::recording {
namespace {

using BubbleEnd = EffectFan::BubbleEnd;
using contracts::Postcells;

constexpr double kReplyOffset = 200;
constexpr double kLongestCount = 1e6;    // seconds; the calendar clock may be set while it counts
constexpr double kPracticeLinger = 500;  // the practice post stays in view a moment
constexpr double kFailedDelay = 1000;

VoiceEffect effectOf(FanChoice choice) {
  switch (choice) {
    case FanChoice::female:
      return VoiceEffect::female;
    case FanChoice::male:
      return VoiceEffect::male;
    case FanChoice::robot:
      return VoiceEffect::robot;
    case FanChoice::echo:
      return VoiceEffect::echo;
    default:
      return VoiceEffect::no;
  }
}

// The prompt of a waiting picture shows it smaller during a recording, to make room for the clock.
void shrinkPicture(const SharedState& G, bool small) {
  G.coverLargePic.transitionTo({.time = 200, .alpha = small ? 0 : 1});
  G.coverLargePic2.transitionTo({.time = 200, .alpha = small ? 1 : 0});
}

}  // namespace

RecordingFlow::RecordingFlow(App& app, RecButton& recButton)
    : app_(app),
      recButton_(recButton),
      audio_(app.get<Vxaudio>()),
      take_(app.lifetime()),
      pressed_(app.lifetime()),
      recording_(app.lifetime()) {
  reset();
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] { reset(); });
  app.runtime().addEventListener<SystemEvent>(
      app.lifetime(), [this](const SystemEvent& event) { onSystemEvent(event); });
}

void RecordingFlow::reset() {
  recording_.end();
  pressed_.end();
  take_.renew();
  fanLayer_ = Group();
}

void RecordingFlow::press(const Group& button, MicType mode, Point finger) {
  reset();
  page_ = HostPage::now(app_);
  app_.userInfoData.micType = mode_ = mode;
  app_.get<core::Analytics>().logEvent("recordIconTap");

  const Lifetime pressed = pressed_.renew();
  app_.get<contracts::Notifications>().stop.hold(pressed);
  app_.get<contracts::Timeline>().scrollControllerPause.hold(pressed);
  app_.get<contracts::Players>().bgClose(true);
  app_.get<contracts::Timeline>().stopAllCard();
  app_.stage().setMultitouch(false);
  // A button whose page is taken away under the finger never hears of the release.
  app_.timers().onEnterFrame(pressed, [this, button] {
    if (!button) reset();
  });
  isHold() ? startHold(button, finger) : openSwitchPopup();
}

void RecordingFlow::move(Point finger) {
  if (pressed_.alive() && fan_) fan_->track(finger);
}

void RecordingFlow::release() {
  if (!pressed_.alive()) return;
  pressed_.end();
  if (isHold()) holdEnded();
}

void RecordingFlow::startHold(const Group& button, Point finger) {
  SharedState& G = app_.G;
  G.isCheckRecording = true;
  app_.get<Postcells>().playStop();
  offFilter(app_);

  fanLayer_ = app_.stage().newGroup();
  fan_ = fanLayer_.attach<EffectFan>(app_, fanLayer_, page_, button.localToContent({}), finger);
  // Whom the voice answers, and the picture that it goes with, stay in view.
  app_.get<Postcells>().replyGroup().toFront();
  if (G.picVoice) {
    G.setVoiceGroup.toFront();
    shrinkPicture(G, true);
  }
  const Group top = app_.stage().newGroup();
  indicator_ = RecIndicator(app_, {.group = top,
                                   .hint = "Recording_HoldToTalk",
                                   .offset = G.replyID ? kReplyOffset : 0,
                                   .onPicture = G.picVoice});
  pressed_.lifetime().onEnd([&G, top] {
    G.isCheckRecording = false;
    top.removeSelf();
    shrinkPicture(G, false);
  });
  recAction();
}

void RecordingFlow::holdEnded() {
  recording_.end();
  const FanChoice choice = fan_ ? fan_->choice() : FanChoice::cancel;
  if (choice == FanChoice::settings) {
    openSettings();
    offAction(BubbleEnd::vanish);
  } else if (seconds_ == 0) {
    tooShort();
  } else if (choice == FanChoice::cancel || interrupted_) {
    if (page_.isTutorial()) app_.get<account::TutorialModel>().listener();
    recButton_.recCancelAction();
    offAction(BubbleEnd::fall);
  } else if (choice == FanChoice::twitter || choice == FanChoice::share) {
    holdTalkEnded(choice == FanChoice::twitter ? std::optional(Sns::twitter) : std::nullopt);
    offAction(BubbleEnd::fly);
  } else {
    recordPost({.choices = {.effect = effectOf(choice)}});
    offAction(BubbleEnd::fly);
  }
}

void RecordingFlow::openSwitchPopup() {
  limitFlag_ = false;
  const SwitchPopup popup =
      startTalk(app_, {.owner = take_,
                       .onStart = [this] { switchStarted(); },
                       .onStop = [this] { switchStopped(); },
                       .onCancel = [this] { switchCancelled(); },
                       .onSettings = page_.isHome() ? Action() : [this] { switchToSettings(); }});
  switchPopup_ = popup.sheet;
  indicator_ = popup.indicator;
  if (!app_.G.replyID) return;
  app_.timers().performWithDelay(switchPopup_.lifetime(), 200, [this] { offFilter(app_); });
  Postcells& cells = app_.get<Postcells>();
  cells.replyGroup().toFront();
  cells.cancelBtnVisible(false);
}

void RecordingFlow::closeSwitchPopup() {
  recording_.end();
  // After the time limit the user may try again, so the reply box stays.
  if (!limitFlag_) app_.get<Postcells>().replyRemove(false);
  switchPopup_.close();
}

void RecordingFlow::switchStarted() {
  // The page took the button's release for the end, and a voice may have begun to play since.
  app_.get<contracts::Players>().stopPlayerTable();
  recButton_.recStartAction();
  app_.get<Postcells>().playStop();
  recAction();
}

void RecordingFlow::switchStopped() {
  closeSwitchPopup();
  if (seconds_ == 0) {
    if (!app_.G.picVoice) abandonReply(app_);
    return tooShort();
  }
  holdTalkEnded();
  restoreFilters();
}

void RecordingFlow::switchCancelled() {
  recButton_.recCancelAction();
  if (page_.isUserPage() && app_.G.userpagePictureGroup && app_.G.userpageReplyGroup) {
    hideReplyTools(app_);
    dropPicture(app_);
  }
  closeSwitchPopup();
  if (!app_.G.picVoice) return abandonReply(app_);
  // On a timeline page the picture that waits for its voice comes back above the page.
  static constexpr std::string_view kRooms[] = {"home", "tweet", "closeSpaceTweet", "openspace",
                                                "allCommentList"};
  if (std::ranges::find(kRooms, page_.name) == std::end(kRooms)) app_.G.setVoiceGroup.toFront();
}

void RecordingFlow::switchToSettings() {
  if (page_.isUserPage() && app_.G.userpagePictureGroup.isVisible()) {
    hideReplyTools(app_);
    dropPicture(app_);
  }
  closeSwitchPopup();
  openSettings();
}

void RecordingFlow::recAction() {
  const Lifetime recording = recording_.renew();
  voiceName_ = randomText() + ".m4a";
  seconds_ = 0;
  limitFlag_ = interrupted_ = false;
  app_.get<PostComment>().is_Recoding.hold(recording);
  audio_.startRecord(app_.files().pathForFile(voiceName_, Dir::temporary).value_or(""));
  recording.onEnd([this] { audio_.stopRecord(); });
  startSecond_ = std::floor(app_.timers().wallTime());
  clock_ = app_.timers().onEnterFrame(recording, [this] { tick(); });
}

void RecordingFlow::tick() {
  const double elapsed = std::floor(app_.timers().wallTime()) - startSecond_;
  const double limit = std::floor(std::floor(recButton_.recTimeLimit) / 1000);
  seconds_ = static_cast<int>(std::clamp(std::min(elapsed, limit), 0.0, kLongestCount));
  elapsed >= limit ? timeOver() : indicator_.showSeconds(seconds_);
}

void RecordingFlow::onSystemEvent(const SystemEvent& event) {
  if (!pressed_.alive() && !recording_.alive()) return;
  if (event.type == SystemEvent::Type::applicationSuspend) {
    // The clock stops too, or it would reach the limit while the app is away.
    audio_.stopRecord();
    clock_.cancel();
  }
  if (event.type != SystemEvent::Type::applicationResume) return;
  recording_.end();
  interrupted_ = true;
  if (!switchPopup_) return;
  switchCancelled();
  app_.timers().performWithDelay(take_, sceneTimer[1], [this] {
    ui::toast(app_, ui::Toast::failedToPost);
    app_.get<PostComment>().suspendApplication = true;
  });
}

void RecordingFlow::timeOver() {
  limitFlag_ = true;
  recording_.end();
  if (isHold()) {
    pressed_.end();
    offAction(BubbleEnd::vanish);
  } else {
    recButton_.recCancelAction();
    closeSwitchPopup();
    restoreFilters();
  }
  const auto cancel = [this] {
    recButton_.recCancelAction();
    if (page_.isTutorial()) {
      app_.timers().performWithDelay(take_, kFailedDelay,
                                     [this] { app_.get<account::TutorialView>().failed(); });
    }
    // The settings, which open over this popup, may have changed the mode.
    if (!page_.isHome()) mode_ = app_.userInfoData.micType;
    if (!isHold()) return openSwitchPopup();
    app_.get<Postcells>().cancelBtnVisible(true);
    restoreFilters();
  };
  const auto post = [this] {
    if (!isHold()) app_.get<Postcells>().replyRemove(false);
    page_.isTutorial() ? recordPost({}) : holdTalkEnded();
  };
  timeOverPopup(app_, {.owner = take_,
                       .onCancel = cancel,
                       .onPost = post,
                       .onSettings = page_.isTutorial() ? Action() : [this] { openSettings(); }});
}

void RecordingFlow::tooShort() {
  Action closed;
  if (page_.isTutorial()) closed = [this] { app_.get<account::TutorialView>().failed(); };
  tooShortPopup(app_, take_, closed);
  recButton_.recCancelAction();
  offAction(BubbleEnd::fall);
}

void RecordingFlow::offAction(BubbleEnd end) {
  restoreFilters();
  if (fan_) fan_->fold(end);
}

void RecordingFlow::restoreFilters() {
  const bool replyGoesOn = isHold() && app_.G.replyID;
  replyGoesOn ? onFilter(app_) : offFilter(app_);
}

void RecordingFlow::openSettings() {
  if (settings_) return;
  recButton_.recCancelAction();
  settings_ = recordSettingPopup(app_, take_, [this] {
    recButton_.changeBtn();
    SharedState& G = app_.G;
    if (G.picVoice) return;
    if (page_.isHome()) {
      // Home's bar stays dimmed only for a reply whose filter still shows.
      const bool dim = G.replyID && G.filter_mytimeline_reply.isVisible();
      G.filter_bar.setVisible(dim);
      if (!dim && G.replyID && !limitFlag_) abandonReply(app_);
      return;
    }
    // Under the settings the time-over popup still waits for its answer.
    if (limitFlag_) return;
    // The switch popup closed the reply box on its way here.
    if (isHold() && app_.userInfoData.micType == MicType::hold) return;
    abandonReply(app_);
    if (page_.isUserPage()) hideReplyTools(app_);
  });
}

void RecordingFlow::holdTalkEnded(std::optional<Sns> sns) {
  // The prompt goes, but the pipeline still knows of its picture.
  if (app_.G.picVoice) app_.get<contracts::Stamps>().closeSetVoice();
  recButton_.recCancelAction();
  const auto cancel = [this] {
    app_.get<PostComment>().voicePic = false;
    if (isHold()) return;
    abandonReply(app_);
    offFilter(app_);
  };
  openEffectAndTag(app_,
                   {.owner = take_,
                    .page = page_,
                    .voicePath = app_.files().pathForFile(voiceName_, Dir::temporary).value_or(""),
                    .seconds = seconds_,
                    .onPost =
                        [this, sns](const PostChoices& choices) {
                          recordPost({choices, true, sns});
                        },
                    .onCancel = cancel});
}

void RecordingFlow::recordPost(const Decision& decision) {
  offFilter(app_);
  if (page_.isTutorial()) return practicePost();

  PostOption option{.replyID = app_.G.replyID,
                    .effect = decision.choices.effect,
                    .comment = decision.choices.comment};
  if (page_.isHome()) {
    option.place = Place::timeline;
    option.tags = core::join(app_.get<contracts::Discovery>().data, ", ");
  } else if (page_.place != Place::timeline) {
    option.place = page_.place;
    option.sid = page_.sid;
  }
  if (decision.share && page_.place != Place::closespace) {
    const char* type =
        page_.place == Place::openspace ? "my_openspace_comment" : "my_timeline_comment";
    option.endAction = [this, type, sns = decision.sns,
                        tags = app_.get<contracts::Discovery>().data](const std::string& url,
                                                                      PostId id) {
      sharePopup({.type = type, .status = id.value, .tag = tags, .comment_url = url, .sns = sns});
    };
  }

  PostComment& pipeline = app_.get<PostComment>();
  pipeline.micType = isHold() ? "ForTalking" : "ForSinging";
  pipeline.post(option, voiceName_);
  recButton_.recEndAction();
  app_.G.recEndAction.runOnce();
  if (!option.replyID || !page_.isUserPage()) return;
  // There the reply box outlasts the list above when a picture was waiting.
  app_.get<Postcells>().replyRemove(false);
  hideReplyTools(app_);
}

void RecordingFlow::practicePost() {
  // The practice voice is only uploaded and shown; the steps go soon after the user has seen it.
  auto& tutorial = app_.get<account::TutorialModel>();
  const Lifetime steps = app_.get<account::TutorialView>().lifetime();
  tutorial.postedAction.add(steps, [this, steps] {
    app_.timers().performWithDelay(steps, kPracticeLinger,
                                   [this] { app_.get<account::TutorialView>().destroyAll(); });
  });
  tutorial.normal(voiceName_);
  recButton_.recEndAction();
  app_.G.recEndAction.runOnce();
}

void RecordingFlow::sharePopup(const ShareOptions& options) {
  const Lifetime session = app_.get<core::Session>().lifetime();
  app_.timers().performWithDelay(session, 2 * sceneTimer[1], [this, session, options] {
    app_.get<contracts::Sharing>().createPopup(session, options);
  });
}

}  // namespace vx::recording

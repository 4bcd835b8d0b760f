#include "recording/older_mic.h"

#include <cmath>
#include <numbers>

#include "core/library.h"
#include "core/translations.h"
#include "core/vxnetwork.h"
#include "recording/post_comment.h"
#include "recording/vxaudio.h"
#include "ui/btn.h"
#include "ui/palette.h"

namespace vx::recording {
namespace {

constexpr Point kFanOrigin{56, 56};  // within the button's group
constexpr double kFanRadius = 270;
constexpr double kFanTime = 300;
constexpr double kBubbleRise = 180;
constexpr double kHitMargin = 10;
constexpr double kPopupWidth = 280;

std::optional<VoiceEffect> effectNamed(std::string_view name) {
  constexpr std::pair<std::string_view, VoiceEffect> kEffects[] = {{"no", VoiceEffect::no},
                                                                   {"female", VoiceEffect::female},
                                                                   {"male", VoiceEffect::male},
                                                                   {"robot", VoiceEffect::robot},
                                                                   {"echo", VoiceEffect::echo}};
  for (const auto& [effectName, effect] : kEffects) {
    if (effectName == name) return effect;
  }
  return std::nullopt;
}

}  // namespace

Mic::Mic(App& app) : app_(app) { recording_.end(); }

void Mic::startRecording() {
  const Lifetime recording = recording_.renew();
  voiceName_ = randomText() + ".m4a";
  startSecond_ = std::floor(app_.timers().wallTime());
  auto& audio = app_.get<Vxaudio>();
  audio.startRecord(app_.files().pathForFile(voiceName_, Dir::temporary).value_or(""), 44100, 1);
  settingUserStatus("recording");
  clock_ = app_.timers().onEnterFrame(recording, [this] { measureTime(); });
}

// Ends at the user's limit, as letting go would.
void Mic::measureTime() {
  const double elapsed = std::floor(app_.timers().wallTime()) - startSecond_;
  const double limit = std::floor(app_.userInfoData.recLimit / 1000);
  if (elapsed >= limit) return stopRecording();
  const int duration = static_cast<int>(std::ceil(elapsed));
  if (duration != toInt(limit)) {
    app_.runtime().dispatchEvent(MicRecordingTimeEvent{duration});
  }
}

void Mic::stopRecording() {
  if (!recording_.alive()) return;
  recording_.end();
  app_.get<Vxaudio>().stopRecord();
  if (selectedEffect == "cancel") {
    settingUserStatus("wait");
    app_.files().deleteDocument(voiceName_, Dir::temporary);
  } else {
    settingUserStatus("posted");
    postComment();
  }
  removeCountdownTimer();
  removeBehind();
}

void Mic::postComment() {
  PostOption option{.type = PostKind::voice,
                    .place = place_,
                    .effect = effectNamed(selectedEffect).value_or(VoiceEffect::no)};
  if (place_ == Place::openspace) option.sid = app_.G.openspace_id;
  // A group's post names its space too, or the server cannot place it.
  if (place_ == Place::closespace) option.sid = app_.G.closespace_id;
  app_.get<PostComment>().post(option, voiceName_);
}

void Mic::settingUserStatus(const std::string& status) const {
  if (place_ != Place::openspace) return;
  app_.get<core::Vxnetwork>().networkRequest2(
      app_.lifetime(),
      {.url = "/openspace/user_status.php",
       .fields = core::userFields(app_, {{"sid", app_.G.openspace_id}, {"status", status}})});
}

void Mic::createCountdownTimer(const Group& parent, Point center, const char* prompt) {
  countdown_.removeSelf();
  countdown_ = parent.newGroup().at(center);
  countdown_.newImage("Images/stampArea/recordIcon.png").at({-150, 0});
  countdown_.newText({.text = core::tr(app_, prompt), .size = 26, .color = kWhite}).at({0, -50});
  const int limit = toInt(std::floor(app_.userInfoData.recLimit / 1000));
  const Text elapsed = countdown_.newText({.text = "0", .size = 40, .color = kWhite, .bold = true})
                           .at(Anchor::centerRight, {10, 0});
  app_.runtime().addEventListener<MicRecordingTimeEvent>(
      elapsed.lifetime(), [elapsed](const MicRecordingTimeEvent& event) {
        elapsed.setText(std::to_string(event.duration));
      });
  // The same in both languages.
  countdown_.newText({.text = "/ " + std::to_string(limit) + "s", .size = 28, .color = kWhite})
      .at(Anchor::centerLeft, {20, 0});
}

void Mic::creatBehind(const Group& parent, double buttonTop) {
  behind_.removeSelf();
  behind_ = parent.newRect({0, 0, W, buttonTop}, Color::grey(0, 200));
  behind_.swallowInput();
}

// Tap to record

Group MicForSong::create(const Group& parent) {
  group_ = parent.newGroup();
  const Image button =
      group_
          .newImage(forTimeline ? "Images/timeline/hold_mic.png" : "Images/recordingBtnForSong.png")
          .at(kFanOrigin);
  button.setRotation(180);
  button.onTap([this] { open(); });
  return group_;
}

void MicForSong::open() {
  popup_.removeSelf();
  popup_ = app_.stage().newGroup();
  creatBehind(popup_, app_.H);
  createCountdownTimer(popup_, {W / 2, app_.H / 2 - 200}, "Recording_StartToTalk");
  const auto button = [this](const char* key, double y, Action action,
                             std::optional<Group> group = {}) {
    return ui::newRect(app_, {.group = group.value_or(popup_),
                              .str = core::tr(app_, key),
                              .frame = {(W - kPopupWidth) / 2, y, kPopupWidth, 65},
                              .rounded = 2,
                              .color = {220, 224, 226},
                              .pushedColor = Color::grey(180),
                              .fontSize = 26,
                              .action = std::move(action)});
  };
  const double top = app_.H / 2;
  // Start turns into Stop; stopping, like cancelling, throws the voice away.
  const Group stop = button("Recording_Stop", top, [this] {
    selectedEffect = "cancel";
    stopRecording();
    close();
  });
  stop.setVisible(false);
  const Group start = popup_.newGroup();
  button(
      "Recording_Start", top,
      [this, stop, start] {
        selectedEffect = "no";
        startRecording();
        stop.setVisible(true);
        start.setVisible(false);
      },
      start);
  button("Cancel", top + 90, [this] {
    selectedEffect = "cancel";
    stopRecording();
    close();
  });
  ui::newText(app_, {.group = popup_,
                     .str = core::tr(app_, "MicrophoneSettings"),
                     .position = {W / 2, top + 190},
                     .fontSize = 24,
                     .fontColor = kWhite});
}

void MicForSong::close() {
  removeBehind();
  removeCountdownTimer();
  popup_.removeSelf();
}

// Hold to record

Group MicForTalk::create(const Group& parent) {
  group_ = parent.newGroup();
  group_.newImage(forTimeline ? "Images/timeline/touch_mic.png" : "Images/recordingBtn.png")
      .at(Anchor::topLeft, {});
  group_.onTouch([this](const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
      began(event.position);
    } else if (event.phase == TouchPhase::moved) {
      moved(event.position);
    } else if (event.isOver()) {
      ended();
    }
    return true;
  });
  return group_;
}

void MicForTalk::began(Point finger) {
  group_.takeFocus();
  app_.stage().setMultitouch(false);
  overlay_.removeSelf();
  overlay_ = app_.stage().newGroup();
  const Point origin = group_.localToContent(kFanOrigin);
  creatBehind(overlay_, origin.y - kFanOrigin.y);
  createCountdownTimer(overlay_, {W / 2, 200}, "Recording_HoldToTalk");

  std::vector<std::string> frames;
  for (const MicFilter& filter : kMicFilters) frames.emplace_back(filter.bubble);
  bubble_ = overlay_.newGroup();
  bubbleClip_ = bubble_.newMovieClip(frames);
  bubble_.setPosition(finger - Point(0, kBubbleRise));

  icons_ = overlay_.newGroup().at(origin);
  for (std::size_t i = 1; i < kMicFilters.size(); ++i) {
    // From straight up towards the right, in steps of 22.5 degrees.
    const double angle = (static_cast<double>(i) - 1) * 22.5 * std::numbers::pi / 180;
    const Image icon = icons_.newImage(kMicFilters[i].icon).at({0, 0});
    icon.transitionTo({.time = kFanTime,
                       .x = kFanRadius * std::sin(angle),
                       .y = -kFanRadius * std::cos(angle),
                       .rotation = 720,
                       .easing = Easing::outExpo});
    filterIcons_[i] = icon;
  }
  selectedEffect = "no";
  startRecording();
}

std::optional<std::size_t> MicForTalk::hitFilter(Point finger) const {
  for (std::size_t i = 1; i < kMicFilters.size(); ++i) {
    if (filterIcons_[i] && filterIcons_[i].contentBounds().grown(kHitMargin).contains(finger)) {
      return i;
    }
  }
  return std::nullopt;
}

void MicForTalk::moved(Point finger) {
  if (!bubble_) return;
  bubble_.setPosition(finger - Point(0, kBubbleRise));
  const auto hit = hitFilter(finger);
  selectedEffect = kMicFilters[hit.value_or(0)].effect;
  bubbleClip_.setFrame(static_cast<int>(hit.value_or(0)) + 1);
}

void MicForTalk::ended() {
  if (!overlay_) return;
  for (const Image& icon : filterIcons_) {
    if (icon) icon.transitionTo({.time = kFanTime, .x = 0, .y = 0, .rotation = -720});
  }
  const bool cancelled = selectedEffect == "cancel";
  const Group bubble = bubble_;
  const Group overlay = overlay_;
  if (cancelled) {
    bubble.transitionTo({.time = 1200, .x = W / 2, .y = app_.H + 200});
  } else {
    bubble.transitionTo({.time = 400, .y = bubble.y() + 20, .easing = Easing::outQuad});
    bubble.transitionTo({.time = 1400, .delay = 300, .y = -200});
  }
  app_.timers().performWithDelay(overlay.lifetime(), 1700, [overlay] { overlay.removeSelf(); });
  const Group icons = icons_;
  app_.timers().performWithDelay(icons.lifetime(), kFanTime + 1, [icons] { icons.removeSelf(); });
  stopRecording();
  app_.stage().releaseFocus();
  overlay_ = {};
  bubble_ = {};
}

}  // namespace vx::recording

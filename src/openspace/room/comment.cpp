#include "openspace/room/comment.h"

#include <algorithm>
#include <cmath>

#include "core/downloads.h"
#include "postcells/large_picture.h"
#include "ui/btn.h"
#include "ui/loading.h"
#include "ui/screen_helpers.h"
#include "ui/userimage.h"

namespace vx::openspace {
namespace {

constexpr double kMostSeconds = 9999;
constexpr double kSecond = 1000;
constexpr double kStartPatience = 200;
constexpr double kSpinnerSize = 40;

}  // namespace

CommentObject::CommentObject(App& app, Group group, PostPtr data)
    : app_(app),
      group_(std::move(group)),
      data_(std::move(data)),
      voice_(group_.lifetime()),
      inState_(group_.lifetime()),
      countdown_(group_.lifetime()) {}

playback::VoicePlayerId CommentObject::playerId() const {
  return player_ ? player_->uniqueId() : playback::VoicePlayerId();
}

void CommentObject::createPlayer(const VoiceLook& look, Point center,
                                 playback::VoicePlayerOptions options) {
  if (data_->status.empty()) return;
  const auto listener = [this](playback::VoicePhase phase) {
    setState(phase == playback::VoicePhase::started ? State::playing : State::idle);
  };
  player_ = app_.get<playback::Player>().newPlayer(voice_, data_->status, listener, options);

  const auto button = [&](const std::string& image, Action action) {
    return ui::newPushImage(
        app_, {.group = group_, .image = image, .focus = center, .action = std::move(action)});
  };
  playBtn_ = button(look.playBtn, [this] { tapPlay(); });
  stopBtn_ = button(look.stopBtn, [this] { tapStop(); });
  if (look.fontSize > 0) {
    playIcon_ = group_.newImage(look.playIcon).at(center - Point(look.fontSize * 0.8, 0));
    durationObj_ = group_.newText({.size = look.fontSize, .color = kWhite, .bold = true})
                       .at(center + Point(look.fontSize * 0.55, -1));
  }
  spinner_ = look.spinner;
  center_ = center;
  setState(State::idle);
}

void CommentObject::showLoading() {
  if (spinner_.empty()) return;
  setState(State::loading);
  const Image spinner = ui::newSpinner(app_, {.group = group_,
                                              .position = center_,
                                              .size = kSpinnerSize,
                                              .color = kWhite,
                                              .image = spinner_});
  ui::removeWith(inState_, spinner);
  // A play that is called off before its download has begun reports nothing.
  app_.timers().performWithDelay(inState_, kStartPatience, [this] {
    using Phase = playback::VoicePlayer::Phase;
    if (!player_ || player_->getPhase() != Phase::prepareing) setState(State::idle);
  });
}

void CommentObject::dropVoice() {
  voice_.end();
  setState(State::idle);
}

void CommentObject::setState(State state) {
  const bool wasPlaying = std::exchange(state_, state) == State::playing;
  const bool playing = state == State::playing;
  inState_.renew();
  playBtn_.setVisible(!playing);
  stopBtn_.setVisible(playing);
  playIcon_.setVisible(state == State::idle);
  durationObj_.setVisible(state != State::loading);
  resetTimer();

  if (playing) {
    // From now on the voice is at hand, and a spinner would only flicker.
    spinner_.clear();
    countDownTimer();
  }
  if (playing && !wasPlaying) startedEvent();
  if (wasPlaying && !playing) endedEvent();
}

void CommentObject::countDownTimer() {
  if (!durationObj_) return;
  stopCountDown();
  app_.timers().performWithDelay(
      countdown_, kSecond, [this] { showSeconds(secondsShown_ - 1); }, secondsShown_);
}

void CommentObject::resetTimer() {
  if (!durationObj_) return;
  stopCountDown();
  showSeconds(toInt(std::ceil(std::min(duration(), kMostSeconds))));
}

void CommentObject::showSeconds(int seconds) {
  secondsShown_ = seconds;
  durationObj_.setText(std::to_string(seconds));
  // The buttons have room for two digits.
  durationObj_.setScale(std::min(1.0, 2.0 / std::ssize(durationObj_.text())));
}

Group CommentObject::addUserIcon(const Group& parent, Point center, double size) const {
  return ui::newCircle(app_, {.group = parent,
                              .image_url = data_->user_image,
                              .position = center - Point(size, size) * 0.5,
                              .size = size,
                              .notBackground = true});
}

void CommentObject::addStamp(const Group& parent, Rect frame) const {
  const Group holder = parent.newGroup();
  app_.get<core::Downloads>().checkDownload(
      holder.lifetime(), data_->sub_status, [holder, frame](const core::Download& file) {
        ui::scaleToFit(frame.size(), holder.newImage(file.name, file.dir).at(frame.center()));
      });
}

void CommentObject::addPicture(const Group& parent, Rect frame, const std::string& mask) const {
  const Group window = parent.newContainer(frame);
  window.setMask(mask, frame.center());
  window.newRect(frame, ui::kHairline);
  app_.get<core::Downloads>().checkDownload(
      window.lifetime(), postcells::pictureUrl(*data_, false),
      [window, frame](const core::Download& file) {
        ui::vxscale(frame.size(), window.newImage(file.name, file.dir).at(frame.center()));
      });
}

}  // namespace vx::openspace

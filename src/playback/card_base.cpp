#include "playback/card_base.h"

#include "core/vxanalysis.h"
#include "playback/card_marks.h"
#include "ui/screen_helpers.h"

namespace vx::playback {
namespace {

constexpr double kPlayInterval = 300;
// A tap on a playing card in a list stops it twice: the list stops every card, then the card its
// own.
constexpr double kStopInterval = 80;
constexpr double kUncoverDelay = 300;
constexpr PostId kUnknownPost{100};

Rect area(Size size) { return {-size.width / 2, 0, size.width, size.height}; }

}  // namespace

CardBase::CardBase(App& app, Group group, const PostRecord& post, CardOptions options)
    : app_(app),
      group_(group),
      content_(group.newGroup()),
      post_(post),
      options_(std::move(options)),
      overlaid_card_(app, group.lifetime()),
      voice_(app, group.lifetime(), [this](Sound::Phase phase) { handleVoice(phase); }) {
  overlaid_card_.addHundler([this](OverlaidPlayer::Status status) { handleTracks(status); });
  group.lifetime().onEnd([this] { closeListen(); });
}

void CardBase::prepare() {
  if (status_ != Status::initialized) return;
  const Sound::State state = voice_.state();
  if (post_.status.empty() || post_.type == PostType::picture) {
    status_ = Status::prepared;
  } else if (state == Sound::State::empty || state == Sound::State::failed ||
             state == Sound::State::loading) {
    // A second prepare during a download downloads again; the last one holds the voice.
    voice_.download(post_.status);
  } else {
    status_ = voice_.isRunning() ? Status::started : Status::prepared;
  }
  overlaid_card_.prepare();
}

TrackId CardBase::addAudio(AudioTrack track) {
  status_ = Status::initialized;
  return overlaid_card_.addAudio(std::move(track));
}

void CardBase::play() {
  const double now = app_.timers().now();
  if (status_ != Status::prepared && status_ != Status::paused) return;
  if (lastPlay_ && now - *lastPlay_ < kPlayInterval) return;
  lastPlay_ = now;
  lastStop_.reset();
  call_stop_ = false;

  overlaid_card_.resume();
  overlaid_card_.play();
  if (voice_.state() == Sound::State::playing) {
    voice_.resume();
    started();
  } else if (voice_.state() != Sound::State::empty) {
    voice_.play();
    showSign(Sign::loading);
    tell({CardEvent::Phase::loading});
  }
}

void CardBase::stop() {
  const double now = app_.timers().now();
  if (lastStop_ && now - *lastStop_ < kStopInterval) return;
  lastStop_ = now;
  voice_.stop();
  overlaid_card_.stop();
  call_stop_ = true;
}

void CardBase::pause() {
  overlaid_card_.pause();
  if (voice_.state() != Sound::State::ready && !voice_.isRunning()) return;
  voice_.pause();
  status_ = Status::paused;
  showSign(Sign::play);
  tell({CardEvent::Phase::paused});
}

void CardBase::tapPlayer() {
  const bool playing = status_ != Status::paused && overlaid_card_.isRunning();
  status_ == Status::started || playing ? stop() : play();
}

void CardBase::handleVoice(Sound::Phase phase) {
  switch (phase) {
    case Sound::Phase::downloaded:
      status_ = Status::prepared;
      return tell({CardEvent::Phase::downloaded});
    case Sound::Phase::started:
      listening_ = true;
      app_.get<core::Vxlisten>().playStart(post_.mid ? post_.mid : kUnknownPost);
      return started();
    case Sound::Phase::finished:
      closeListen();
      return endIfSilent(/*mayLoop=*/true);
    case Sound::Phase::erroroccurred:
      if (voice_.state() == Sound::State::failed) return;  // it was the download
      closeListen();
      showSign(overlaid_card_.isRunning() ? Sign::sounding : Sign::play);
      return endIfSilent(/*mayLoop=*/false);
  }
}

void CardBase::handleTracks(OverlaidPlayer::Status status) {
  if (status == OverlaidPlayer::Status::started) showSign(Sign::sounding);
  if (status == OverlaidPlayer::Status::finished) endIfSilent(/*mayLoop=*/true);
}

void CardBase::started() {
  status_ = Status::started;
  showSign(Sign::sounding);
  tell({CardEvent::Phase::started});
}

// A play-through waits only for what really started.
void CardBase::endIfSilent(bool mayLoop) {
  if (voice_.isRunning() || overlaid_card_.isRunning()) return;
  status_ = Status::prepared;
  showSign(Sign::play);
  if (!std::exchange(call_stop_, false) && options_.is_loop && mayLoop) play();
  tell({CardEvent::Phase::finished});
}

void CardBase::closeListen() {
  if (!std::exchange(listening_, false) || !app_.userInfoData.signedIn()) return;
  app_.get<core::Vxlisten>().isset(post_.mid ? post_.mid : kUnknownPost, post_.duration);
}

void CardBase::tell(const CardEvent& event) const {
  if (group_ && options_.hundler) options_.hundler(event);
}

void CardBase::cover(Size size) {
  cover_ = group_.newGroup().named("card cover");
  cover_.newRect(area(size));
  newGreySpinner(app_, cover_, area(size).center());
}

void CardBase::uncover() {
  app_.timers().performWithDelay(cover_.lifetime(), kUncoverDelay, [this] { cover_.removeSelf(); });
}

void CardBase::placePicture(Image picture, Size size) const {
  if (picture) {
    ui::vxscale(size, picture);
  } else {
    picture = content_.newImage("Images/card/backdrop.png");
    picture.setSize(size);
  }
  picture.place(Anchor::center, area(size).center());
  picture.toBack();
  content_.setClip(area(size));
}

Group CardBase::addSoundIcons(Point center, Point microphone) {
  const Group icons = content_.newGroup();
  icons.newImage("Images/icons/mic.png").at(microphone);
  loading_icon_ = newLoadingIcon(app_, icons, center);
  stopIcon_ = icons.newImage("Images/icons/play.png").at(center);
  showSign(sign_);
  return icons;
}

void CardBase::showSign(Sign sign) {
  sign_ = sign;
  stopIcon_.setVisible(sign == Sign::play);
  loading_icon_.setVisible(sign == Sign::loading);
}

void CardBase::listenForTaps(Size size, std::string_view type) {
  if (!options_.tapAction) return;
  content_.newHitArea(area(size)).named(std::string(type)).onTap([this, type] {
    app_.runtime().dispatchEvent(ContentsCardTap{type});
    tapPlayer();
  });
}

}  // namespace vx::playback

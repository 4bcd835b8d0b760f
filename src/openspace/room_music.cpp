#include "openspace/room_music.h"

#include "platform/network.h"
#include "recording/post_comment.h"

namespace vx::openspace {
namespace {

using playback::Sound;

constexpr double kStartDelay = 400;
constexpr double kRetryDelay = 1000;

}  // namespace

RoomMusic::RoomMusic(App& app, const Lifetime& owner)
    : app_(app),
      sound_(app, owner, [this](Sound::Phase phase) { handle(phase); }),
      playing_(owner) {}

void RoomMusic::start(std::string url) {
  sound_.reset();
  playing_.renew();
  url_ = std::move(url);
  // Only music at a plain "http://" address is played; the secure scheme is not.
  if (!url_.starts_with("http://")) return;
  fetchIn(kStartDelay);
  // The effect screen replays a recording after the button has reported its end.
  app_.timers().onEnterFrame(playing_, [this] { update(); });
}

void RoomMusic::setPaused(bool paused) {
  paused_ = paused;
  update();
}

void RoomMusic::handle(Sound::Phase phase) {
  if (phase == Sound::Phase::finished) fetchIn(0);
  if (phase == Sound::Phase::erroroccurred) fetchIn(kRetryDelay);
  if (phase != Sound::Phase::downloaded) return;
  sound_.play();
  if (silent_) sound_.pause();
}

void RoomMusic::fetchIn(double delay) {
  app_.timers().performWithDelay(playing_, delay, [this] { sound_.download(url_); });
}

void RoomMusic::update() {
  const bool silent = paused_ || app_.get<recording::PostComment>().is_Recoding;
  if (std::exchange(silent_, silent) != silent) silent ? sound_.pause() : sound_.resume();
}

}  // namespace vx::openspace

#include "playback/sound.h"

namespace vx::playback {

Sound::Sound(App& app, Lifetime owner, std::function<void(Phase)> listener)
    : app_(app), listener_(std::move(listener)), scope_(std::move(owner)) {}

void Sound::download(const std::string& url) {
  auto handler = begin();
  if (scope_.alive()) app_.get<recording::Vxaudio>().preparePlayerWithURL(scope_, url, handler);
}

void Sound::open(const std::string& filename, Dir dir) {
  auto handler = begin();
  if (!scope_.alive()) return;
  const std::string path = app_.files().pathForFile(filename, dir).value_or("");
  player_ = app_.get<recording::Vxaudio>().newPlayerWithFile(path, scope_, handler);
  state_ = State::ready;
}

void Sound::play() {
  if (state_ == State::stopping) playAgain_ = true;
  if (state_ != State::ready) return;
  state_ = State::playing;
  player_->play();
}

void Sound::stop() {
  playAgain_ = false;
  if (state_ != State::playing) return;
  state_ = State::stopping;
  player_->stop();
}

void Sound::pause() {
  if (state_ == State::playing) player_->pause();
}

void Sound::resume() {
  if (state_ == State::playing) player_->resume();
}

recording::AudioHandler Sound::begin() {
  const Lifetime lifetime = scope_.renew();
  state_ = State::loading;
  lifetime.onEnd([this] {
    stop();
    player_.reset();
    state_ = State::empty;
  });
  return [this](const recording::AudioPlayerEvent& event) { handle(event); };
}

void Sound::handle(const recording::AudioPlayerEvent& event) {
  if (event.phase == Phase::downloaded) player_ = event.player;
  if (event.phase == Phase::erroroccurred) reason_ = event.reason;
  if (event.phase != Phase::started) {
    state_ = player_ ? State::ready : State::failed;
    if (std::exchange(playAgain_, false)) return play();
  }
  const auto listener = listener_;
  listener(event.phase);
}

}  // namespace vx::playback

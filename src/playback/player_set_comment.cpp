#include "playback/player_set_comment.h"

#include "playback/sound.h"
#include "recording/vxaudio.h"

namespace vx::playback {
namespace {

constexpr double kDownloadPoll = 50;
constexpr double kRestartDelay = 40;

}  // namespace

class PlayerSetComment::Voice : public CommentVoice {
 public:
  Voice(PlayerSetComment& queue, Lifetime owner, VoicePlayerId id, std::string url,
        VoiceListener listener)
      : queue_(queue),
        id_(id),
        url_(std::move(url)),
        listener_(owner.guard([listener = std::move(listener)](VoicePhase phase) {
          if (listener) listener(phase);
        })),
        sound_(queue.app_, owner, [this](Sound::Phase phase) { handle(phase); }),
        retry_(owner) {}

  VoicePlayerId uniqueId() const override { return id_; }
  Phase getPhase() const override { return phase_; }
  bool downloaded() const override { return downloaded_; }
  bool isPlaying() const override { return phase_ == Phase::started; }

  void play() override {
    // A voice that failed is tried again, as in the first queue.
    if (phase_ == Phase::initialized || phase_ == Phase::error) download();
    if (phase_ == Phase::prepareing) {
      queue_.app_.timers().performWithDelay(retry_.renew(), kDownloadPoll, [this] { play(); });
      return;
    }
    if (isRecording(queue_.app_)) {
      queue_.started_ = false;
      return;
    }
    queue_.started_ = true;
    if (queue_.playingId_ == id_ && sound_.isRunning()) return;
    queue_.playingId_ = id_;
    sound_.play();
  }

  void stop() override {
    retry_.renew();
    sound_.stop();
  }

 private:
  void download() {
    queue_.downloadAsked_ = true;
    phase_ = Phase::prepareing;
    sound_.download(url_);
  }

  void handle(Sound::Phase phase) {
    switch (phase) {
      case Sound::Phase::downloaded:
        phase_ = Phase::prepared;
        downloaded_ = true;
        return;  // the polling play starts it
      case Sound::Phase::started:
        phase_ = Phase::started;
        queue_.is_playing = true;
        queue_.startAction();
        return tell(VoicePhase::started);
      case Sound::Phase::finished:
        phase_ = Phase::stoped;
        queue_.is_playing = false;
        queue_.nextPlayer();
        return tell(VoicePhase::finished);
      case Sound::Phase::erroroccurred:
        if (sound_.state() == Sound::State::failed) phase_ = Phase::error;
        retry_.renew();
        queue_.passBrokenHead(id_);
        return tell(VoicePhase::erroroccurred);
    }
  }

  // The listener may end the owner, and this voice with it.
  void tell(VoicePhase phase) const { VoiceListener{listener_}(phase); }

  PlayerSetComment& queue_;
  VoicePlayerId id_;
  std::string url_;
  VoiceListener listener_;
  Phase phase_ = Phase::initialized;
  bool downloaded_ = false;
  Sound sound_;
  Scope retry_;
};

PlayerSetComment::PlayerSetComment(App& app) : app_(app) {}

Ref<CommentVoice> PlayerSetComment::newPlayer(Lifetime owner, std::string url,
                                              VoiceListener listener) {
  if (!owner) return {};
  const VoicePlayerId id(++lastId_.value);
  const auto voice = std::make_shared<Voice>(*this, owner, id, std::move(url), std::move(listener));
  registry_.emplace(id, voice);
  owner.onEnd(app_.lifetime().guard([this, id] { forget(id); }));
  return {*voice, owner};
}

void PlayerSetComment::addPlayTable(VoicePlayerId uniqueId) {
  if (registry_.contains(uniqueId)) playerTable_.push_back(uniqueId);
}

void PlayerSetComment::tapPlaylayBtn() {
  restart_.cancel();
  holdsFinishes_ = false;
  app_.get<recording::Vxaudio>().checkAudioDownloadStatus = true;
  if (!downloadAsked_) return startPlayerTable();
  allStop();
  holdsFinishes_ = true;
  restart_ = app_.timers().performWithDelay(app_.lifetime(), kRestartDelay, [this] {
    holdsFinishes_ = false;
    startPlayerTable();
  });
}

void PlayerSetComment::startPlayerTable() {
  if (!playerTable_.empty()) registry_.at(playerTable_.front())->play();
}

void PlayerSetComment::allStop() {
  for (const VoicePlayerId id : playerTable_) registry_.at(id)->stop();
}

std::optional<bool> PlayerSetComment::playingCheck() const {
  return started_ == true ? started_ : std::nullopt;
}

void PlayerSetComment::nextPlayer() {
  if (holdsFinishes_) return;
  if (playerTable_.size() <= 1) {
    playerTable_.clear();
    return;
  }
  playerTable_.pop_front();
  startPlayerTable();
}

void PlayerSetComment::forget(VoicePlayerId uniqueId) {
  std::erase(playerTable_, uniqueId);
  registry_.erase(uniqueId);
}

}  // namespace vx::playback

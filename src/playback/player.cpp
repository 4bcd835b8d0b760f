#include "playback/player.h"

#include <algorithm>

#include "core/library.h"
#include "playback/sound.h"
#include "recording/post_comment.h"

namespace vx::playback {
namespace {

constexpr double kStartDelay = 30;

}  // namespace

bool isRecording(App& app) { return bool(app.get<recording::PostComment>().is_Recoding); }

void VoiceQueue::passBrokenHead(VoicePlayerId broken) {
  if (playerTable_.empty() || playerTable_.front() != broken || !running()) return;
  playerTable_.pop_front();
  playerTable_.empty() ? emptied() : startPlayerTable();
}

class Player::Voice : public VoicePlayer {
 public:
  Voice(Player& queue, Lifetime owner, VoicePlayerId id, std::string url, VoiceListener listener,
        bool single)
      : queue_(queue),
        id_(id),
        url_(std::move(url)),
        listener_(owner.guard([listener = std::move(listener)](VoicePhase phase) {
          if (listener) listener(phase);
        })),
        notAutoPlay_(single),
        sound_(queue.app_, owner, [this](Sound::Phase phase) { handle(phase); }) {}

  VoicePlayerId uniqueId() const override { return id_; }
  Phase getPhase() const override { return phase_; }

  void play() override {
    if (!notAutoPlay_) queue_.playingId_ = id_;
    if (phase_ == Phase::initialized || phase_ == Phase::error) {
      phase_ = Phase::prepareing;
      sound_.download(url_);
    }
    wanted_ = phase_ == Phase::prepareing;
    if (!wanted_ && !isRecording(queue_.app_)) sound_.play();
  }

  void stop() override {
    wanted_ = false;
    sound_.stop();
  }

  // It sounds, or will once it is downloaded.
  bool isBusy() const { return wanted_ || sound_.isMeantToSound(); }

 private:
  void handle(Sound::Phase phase) {
    switch (phase) {
      case Sound::Phase::downloaded:
        return downloaded();
      case Sound::Phase::started:
        phase_ = Phase::started;
        return tell(VoicePhase::started);
      case Sound::Phase::finished:
        phase_ = Phase::stoped;
        return finish();
      case Sound::Phase::erroroccurred:
        phase_ = sound_.state() == Sound::State::failed ? Phase::error : Phase::stoped;
        wanted_ = false;
        queue_.passBrokenHead(id_);
        return tell(VoicePhase::erroroccurred);
    }
  }

  void downloaded() {
    phase_ = Phase::prepared;
    const bool overtaken = !notAutoPlay_ && queue_.playingId_ != id_;
    if (std::exchange(wanted_, false) && !overtaken && !isRecording(queue_.app_)) {
      sound_.play();
    } else {
      finish();
    }
  }

  void finish() {
    queue_.nextPlayer(id_);
    tell(VoicePhase::finished);
  }

  // The listener may end the owner, and this player with it.
  void tell(VoicePhase phase) const { VoiceListener{listener_}(phase); }

  Player& queue_;
  VoicePlayerId id_;
  std::string url_;
  VoiceListener listener_;
  bool notAutoPlay_;
  bool wanted_ = false;  // a play waits for the download
  Phase phase_ = Phase::initialized;
  Sound sound_;
};

Player::Player(App& app) : app_(app) {}

Ref<VoicePlayer> Player::newPlayer(Lifetime owner, std::string url, VoiceListener listener,
                                   VoicePlayerOptions options) {
  if (!owner) return {};
  const VoicePlayerId id(++lastId_.value);
  const auto voice = std::make_shared<Voice>(*this, owner, id, std::move(url), std::move(listener),
                                             options.notPlayerTable);
  registry_.emplace(id, voice);
  owner.onEnd(app_.lifetime().guard([this, id] { forget(id); }));
  return {*voice, owner};
}

void Player::addPlayTable(VoicePlayerId uniqueId, bool autostart) {
  // No id (a comment without a voice) and a player whose owner has ended are skipped; an id that
  // was never given out is a mistake.
  if (uniqueId.value > lastId_.value) {
    return core::programmingError(app_, "ERROR : uniqueId is not found!");
  }
  if (!registry_.contains(uniqueId)) return;
  playerTable_.push_back(uniqueId);
  if (autostart && !anyVoiceBusy()) tapPlayerBtn();
}

void Player::tapPlayerBtn() {
  pendingStart_.cancel();
  pendingStart_ =
      app_.timers().performWithDelay(app_.lifetime(), kStartDelay, [this] { startPlayerTable(); });
}

void Player::startPlayerTable() {
  if (playerTable_.empty() || isRecording(app_)) return stopPlayerTable();
  autoPlaying_ = true;
  registry_.at(playerTable_.front())->play();
}

void Player::stopPlayerTable() {
  pendingStart_.cancel();
  autoPlaying_ = false;
  playingId_ = {};
  playerTable_.clear();
  for (const auto& [id, voice] : registry_) voice->stop();
}

void Player::stopAll() {
  for (const auto& [id, voice] : registry_) voice->stop();
}

bool Player::checkIsRecording() const {
  return !playerTable_.empty() || anyVoiceBusy() || outsideRecording;
}

// Only the head's own end moves the queue, so the late finish of a stopped voice moves nothing.
void Player::nextPlayer(VoicePlayerId ended) {
  if (!autoPlaying_ || playerTable_.front() != ended) return;
  playerTable_.pop_front();
  autoPlaying_ = false;
  if (!playerTable_.empty()) startPlayerTable();
}

void Player::forget(VoicePlayerId uniqueId) {
  const bool wasPlaying = autoPlaying_ && playerTable_.front() == uniqueId;
  std::erase(playerTable_, uniqueId);
  registry_.erase(uniqueId);
  if (!wasPlaying) return;
  autoPlaying_ = false;
  // Not at once: the next entries may be going together with this one.
  if (!playerTable_.empty()) tapPlayerBtn();
}

bool Player::anyVoiceBusy() const {
  return std::ranges::any_of(registry_, [](const auto& entry) { return entry.second->isBusy(); });
}

}  // namespace vx::playback

// One sound with an owner: its download and its playback, both of which end when the owner does or
// another sound is loaded. Every player of this folder is built on it.
#pragma once

#include <string>

#include "recording/vxaudio.h"

namespace vx::playback {

class Sound {
 public:
  using Phase = recording::AudioPlayerEvent::Phase;
  enum class State { empty, loading, failed, ready, playing, stopping };

  // The listener is never called inside a call. It may destroy the sound.
  Sound(App& app, Lifetime owner, std::function<void(Phase)> listener);

  // Ends in `downloaded` or `erroroccurred`.
  void download(const std::string& url);
  // A local file is ready at once.
  void open(const std::string& filename, Dir dir);
  // Falls silent and reports nothing more.
  void reset() { scope_.end(); }

  // Ends in `finished` or `erroroccurred`, also after a stop. A play that comes between a stop and
  // its `finished` swallows that, so that it cannot be taken for the end of the new playback.
  void play();
  void stop();
  void pause();
  void resume();
  void seekTo(double position) const {
    if (player_) player_->seekTo(position);
  }

  State state() const { return state_; }
  // From play() until its end has been reported.
  bool isRunning() const { return state_ == State::playing || state_ == State::stopping; }
  // It plays, or is about to play again.
  bool isMeantToSound() const { return state_ == State::playing || playAgain_; }
  double currentTime() const { return player_ ? player_->currentTime() : 0; }
  // The player of the download that has completed, until the sound is reset.
  const recording::AudioPlayerPtr& player() const { return player_; }
  // Why the latest download or playback failed.
  const std::string& reason() const { return reason_; }

 private:
  recording::AudioHandler begin();
  void handle(const recording::AudioPlayerEvent& event);

  App& app_;
  std::function<void(Phase)> listener_;
  recording::AudioPlayerPtr player_;
  State state_ = State::empty;
  bool playAgain_ = false;
  std::string reason_;
  Scope scope_;
};

}  // namespace vx::playback

// The engine's simple sound: one local file at a time, with no player of its own to keep. A new
// sound ends the one before, which still reports its end.
#pragma once

#include <string>

#include "contracts/app.h"
#include "platform/audio/audio.h"

namespace vx::playback {

class SimpleSound {
 public:
  explicit SimpleSound(App& app) : app_(app) {}

  // Plays `filename` from the temporary folder until it ends or `owner` does. `onEnd` runs once,
  // never inside this call; not at all when the file cannot be played, which this then answers.
  bool play(Lifetime owner, const std::string& filename, std::function<void()> onEnd);
  void stop() const { playback_.stop(); }
  void pause() const { playback_.pause(); }
  void resume() const { playback_.resume(); }
  bool isPlaying() const { return playback_.isPlaying(); }

 private:
  App& app_;
  Playback playback_;
};

}  // namespace vx::playback

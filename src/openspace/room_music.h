// A room's background music, which loops and keeps out of the user's recordings.
#pragma once

#include <string>

#include "contracts/app.h"
#include "playback/sound.h"

namespace vx::openspace {

class RoomMusic {
 public:
  // Falls silent for good when `owner` ends.
  RoomMusic(App& app, const Lifetime& owner);

  // Stops what plays, and starts `url` a moment later if it is a web address.
  void start(std::string url);
  void setPaused(bool paused);

 private:
  void handle(playback::Sound::Phase phase);
  void fetchIn(double delay);
  void update();

  App& app_;
  std::string url_;
  bool paused_ = false;
  bool silent_ = false;
  playback::Sound sound_;
  Scope playing_;
};

}  // namespace vx::openspace

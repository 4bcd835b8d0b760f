// What earlier folders ask of the voice players and the playlist.
#pragma once

#include <string>

#include "contracts/ids.h"
#include "contracts/not_built_yet.h"
#include "platform/display/display.h"

namespace vx::contracts {

class Players {
 public:
  virtual ~Players() = default;

  // The playlist's mini-player bar, while there is one.
  virtual Group pl_bgGroup() { return {}; }
  virtual bool pl_isActivated() { return false; }
  // Asks for a playlist, shows its page and plays it.
  virtual void openPlaylist(PlaylistId /*id*/) { notBuiltYet("playlists"); }
  // Slides the bar away; with `stop` the playlist ends too.
  virtual void bgClose(bool /*stop*/) { notBuiltYet("playlist bar"); }
  // Whether a voice plays or waits anywhere.
  virtual bool checkIsRecording() { return false; }
  virtual void stopPlayerTable() { notBuiltYet("play queue"); }
};

}  // namespace vx::contracts

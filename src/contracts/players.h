// What earlier folders ask of the voice players and the playlist.
#pragma once

#include "contracts/ids.h"
#include "platform/display/display.h"

namespace vx::contracts {

class Players {
 public:
  virtual ~Players() = default;

  // The playlist's mini-player bar, while there is one.
  virtual Group pl_bgGroup() = 0;
  virtual bool pl_isActivated() = 0;
  // Asks for a playlist, shows its page and plays it.
  virtual void openPlaylist(PlaylistId id) = 0;
  // Slides the bar away; with `stop` the playlist ends too.
  virtual void bgClose(bool stop) = 0;
  // Whether a voice plays or waits anywhere.
  virtual bool checkIsRecording() = 0;
  virtual void stopPlayerTable() = 0;
};

}  // namespace vx::contracts

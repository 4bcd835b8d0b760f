// What earlier folders ask of the stamp and picture panel.
#pragma once

#include "platform/events.h"

namespace vx::contracts {

class Stamps {
 public:
  virtual ~Stamps() = default;

  // Slides the panel up, or closes it when it is open.
  virtual void open() = 0;
  // For a page that is left: closes the panel and its cards, and gives up a picture that still
  // waits for its voice.
  virtual void close() = 0;
  // Closes the prompt of such a picture, which stays with the voice that has just been recorded.
  virtual void closeSetVoice() = 0;
  virtual void openCameraMenu() = 0;
  virtual void genreDownload() = 0;

  // Runs after a stamp or picture was posted from the panel.
  Hook<> endAction;
};

}  // namespace vx::contracts

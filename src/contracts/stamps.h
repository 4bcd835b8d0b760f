// What earlier folders ask of the stamp and picture panel.
#pragma once

#include <string>

#include "contracts/not_built_yet.h"
#include "platform/events.h"

namespace vx::contracts {

class Stamps {
 public:
  virtual ~Stamps() = default;

  // Slides the panel up, or closes it when it is open.
  virtual void open() { notBuiltYet("stamp panel"); }
  virtual void close() { notBuiltYet("stamp panel"); }
  virtual void openCameraMenu() { notBuiltYet("stamp panel"); }
  virtual void genreDownload() { notBuiltYet("stamp panel"); }

  // Runs after a stamp or picture was posted from the panel.
  Hook<> endAction;
};

}  // namespace vx::contracts

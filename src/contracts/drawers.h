// What earlier folders ask of home's two drawers: the left menu and the notices on the right.
#pragma once

#include <string>

#include "contracts/not_built_yet.h"
#include "platform/display/display.h"

namespace vx::contracts {

class Drawers {
 public:
  virtual ~Drawers() = default;

  // Builds both, closed, with their handles in the title bar, whose tabs take x 159 to 482.
  // `holder` has the screen's coordinates, lies above the bar, slides up with it and ends with the
  // home scene.
  virtual void create(const Group& /*holder*/) { notBuiltYet("drawers"); }
  // Starts the refresh of the notices; home calls it once, after create().
  virtual void reload() { notBuiltYet("drawers"); }
  virtual bool isOpen() { return false; }
  // Closes whichever is open.
  virtual void close() { notBuiltYet("drawers"); }
  // Redraws the left menu's name, counts and points from the session record.
  virtual void changeInfo() { notBuiltYet("drawers"); }
};

}  // namespace vx::contracts

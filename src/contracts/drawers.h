// What earlier folders ask of home's two drawers: the left menu and the notices on the right.
#pragma once

#include "platform/display/display.h"

namespace vx::contracts {

// Where the drawers live. Both have the screen's coordinates and end with the home scene.
struct DrawerLayers {
  Group closed;  // above the title bar, with which it slides up
  Group open;    // above all of home, and still
};

class Drawers {
 public:
  virtual ~Drawers() = default;

  // Builds both, closed, with their handles in the title bar, whose tabs take x 159 to 482.
  virtual void create(const DrawerLayers& layers) = 0;
  // Starts the refresh of the notices; home calls it once, after create().
  virtual void reload() = 0;
  virtual bool isOpen() = 0;
  // Closes whichever is open.
  virtual void close() = 0;
  // Redraws the left menu's name, counts and points from the session record.
  virtual void changeInfo() = 0;
  // Builds the left menu's profile header again, pictures included, once it has been shown.
  virtual void createUserMenu() = 0;
};

}  // namespace vx::contracts

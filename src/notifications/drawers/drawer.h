// What home's two drawers share: a panel that a handle slides in from a side of the screen, or
// that a finger drags in from the edge, over the dimmed page.
#pragma once

#include <string>

#include "contracts/app.h"
#include "contracts/drawers.h"

namespace vx::notifications {

struct DrawerOptions {
  enum class Side { left, right };

  contracts::DrawerLayers layers;
  Side side = Side::left;
  std::string handleImage;
  Rect handleArea;  // in the panel's coordinates

  Action onReveal;                          // the panel is about to come into view
  std::function<void(bool swiped)> onOpen;  // as the slide starts, or the swipe ends
  Action onClose;                           // likewise
  Action onHidden;                          // the panel is out of view again
};

class Drawer {
 public:
  static constexpr double kWidth = W - 85;

  // It begins closed.
  Drawer(App& app, DrawerOptions options);

  // kWidth wide and as high as the screen. The handle moves with it.
  Group panel() const { return panel_; }
  Group handle() const { return handle_; }

  bool isOpen() const { return isOpen_; }
  // Slides it open, or closed when it is open.
  void touchMenu();

 private:
  void addHandle();
  bool touch(const TouchEvent& event);
  void follow(double travel);
  void release(double travel, bool cancelled);

  void setOpen(bool open, bool swiped);
  void reveal();
  void slide(double time);
  void rest();
  double inward() const;
  double restingX() const;

  App& app_;
  const DrawerOptions options_;
  Owned<Group> group_;
  Shape dim_;
  Group moving_;
  Group panel_;
  Group handle_;
  Owned<Shape> blocker_;  // keeps all touches off the screen during a slide
  bool isOpen_ = false;
  bool tracking_ = false;
};

}  // namespace vx::notifications

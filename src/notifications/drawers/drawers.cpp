#include "notifications/drawers/drawers.h"

#include "notifications/drawers/left_menu.h"
#include "notifications/drawers/right_menu.h"

namespace vx::notifications {

void Drawers::create(const contracts::DrawerLayers& layers) {
  leftMenu_ = layers.closed.attach<LeftMenu>(app_, layers);
  rightMenu_ = layers.closed.attach<RightMenu>(app_, layers);
}

void Drawers::reload() {
  if (rightMenu_) rightMenu_->reload();
}

bool Drawers::isOpen() {
  return leftMenu_ && (leftMenu_->drawer().isOpen() || rightMenu_->drawer().isOpen());
}

void Drawers::close() {
  if (!isOpen()) return;
  (leftMenu_->drawer().isOpen() ? leftMenu_->drawer() : rightMenu_->drawer()).touchMenu();
}

void Drawers::changeInfo() {
  if (leftMenu_) leftMenu_->changeInfo();
}

void Drawers::createUserMenu() {
  if (leftMenu_) leftMenu_->rebuildUserMenu();
}

}  // namespace vx::notifications

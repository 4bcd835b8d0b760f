// The two drawers of the home scene that is there now, if one is.
#pragma once

#include "contracts/app.h"
#include "contracts/drawers.h"

namespace vx::notifications {

class LeftMenu;
class RightMenu;

class Drawers : public contracts::Drawers {
 public:
  explicit Drawers(App& app) : app_(app) {}

  void create(const contracts::DrawerLayers& layers) override;
  void reload() override;
  bool isOpen() override;
  void close() override;
  void changeInfo() override;
  void createUserMenu() override;

  // That of the home scene that is there now; null when there is none.
  RightMenu* rightMenu() { return rightMenu_ ? &*rightMenu_ : nullptr; }

 private:
  App& app_;
  Ref<LeftMenu> leftMenu_;
  Ref<RightMenu> rightMenu_;
};

}  // namespace vx::notifications

// Joins home's second tab to the lists of open spaces and groups, and to random matching.
#pragma once

#include "contracts/app.h"
#include "contracts/spaces_tab.h"

namespace vx::groupspace {

class SpacelistView;

class SpacesTab : public contracts::SpacesTab {
 public:
  explicit SpacesTab(App& app) : app_(app) {}

  void create(const Group& page, const Group& tabMenu) override;
  void first() override;
  void homeEntered() override;
  void update() override;
  void scrollToTop() override;
  void reloadUnreadNum(int count) override;

 private:
  App& app_;
  Ref<SpacelistView> view_;
};

}  // namespace vx::groupspace

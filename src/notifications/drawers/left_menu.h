// The menu on the left of home: the search box, the user's profile and points, and the way to the
// app's other pages.
#pragma once

#include "notifications/drawers/drawer.h"
#include "users/profile/profile_view.h"

namespace vx::notifications {

class LeftMenu {
 public:
  LeftMenu(App& app, const contracts::DrawerLayers& layers);

  Drawer& drawer() { return drawer_; }
  bool OpenMenu() const { return drawer_.isOpen(); }
  // Both slide it open, or closed when it is open.
  void open() { drawer_.touchMenu(); }
  void touchMenu() { drawer_.touchMenu(); }

  // Rewrites the texts that come from the session record.
  void changeInfo();
  // Builds the profile header again, when the menu has been shown.
  void rebuildUserMenu() {
    if (header_) createUserMenu();
  }
  // Builds the profile header again while the menu's content is there.
  void setProfile();
  void changeLightModeText(const std::string& text);
  // The terms row becomes the way to the related apps.
  void wallBtnVisible();

 private:
  void createContent();
  void createUserMenu();
  void opened(bool swiped);
  void addSearchBar();
  void addPoints(const Group& content);
  void addRows(const Group& content);

  App& app_;
  Drawer drawer_;
  Group headerHolder_;
  Ref<users::ProfileView> header_;
  Text point_;
  Text termsLabel_;
  Text lightModeLabel_;
};

}  // namespace vx::notifications

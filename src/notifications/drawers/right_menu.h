// The drawer of notices on the right of home, with the unread count on its handle.
#pragma once

#include "notifications/drawers/drawer.h"
#include "notifications/list/notification.h"
#include "ui/table_view.h"

namespace vx::notifications {

class RightMenu {
 public:
  RightMenu(App& app, const contracts::DrawerLayers& layers);

  Drawer& drawer() { return drawer_; }
  // Refreshes now, and every 30 seconds while home is on show.
  void reload();
  void refreshNewer() { model_.newly(); }

 private:
  void addHeader();
  void addScrolling();
  void show(const NoticesEvent& event);
  void endRefresh() const;
  void setBadge(int count);

  App& app_;
  Drawer drawer_;
  Notification model_;
  ScrollView scrollView_;
  ui::TableView table_;
  ui::PullArrow pullArrow_;
  Image loadingIcon_;
  Group noGroup_;
  Owned<Group> badge_;
  Timer refreshTimer_;
};

}  // namespace vx::notifications

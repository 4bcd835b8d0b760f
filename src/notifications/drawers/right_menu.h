// The drawer of notices on the right of home, with the unread count on its handle.
#pragma once

#include <memory>
#include <optional>

#include "notifications/drawers/drawer.h"
#include "notifications/list/notification.h"
#include "ui/table_view.h"

namespace vx::notifications {

class RightMenu {
 public:
  RightMenu(App& app, const contracts::DrawerLayers& layers);

  Drawer& drawer() { return drawer_; }
  bool OpenMenu() const { return drawer_.isOpen(); }
  // Both slide it open, or closed when it is open.
  void open() { drawer_.touchMenu(); }
  void touchMenu() { drawer_.touchMenu(); }

  // Refreshes now, and every 30 seconds while home is on show.
  void reload();
  void cancel() { refreshTimer_.cancel(); }
  // Starts again from the first page, with the timer but without a refresh now.
  void newReload();
  // The list loads older pages by itself, so there is nothing to do here.
  void newLoad() {}
  void refreshNewer() { model_->newly(); }

 private:
  void buildList();
  void startTimer();
  void addHeader();
  void addScrolling();
  void show(const NoticesEvent& event);
  void endRefresh() const;
  void setBadge(int count);

  App& app_;
  Drawer drawer_;
  ScrollView scrollView_;
  std::unique_ptr<Notification> model_;
  std::optional<ui::TableView> table_;
  ui::PullArrow pullArrow_;
  Image loadingIcon_;
  Group noGroup_;
  Owned<Group> badge_;
  Timer refreshTimer_;
};

}  // namespace vx::notifications

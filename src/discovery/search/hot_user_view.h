// The hot users page's view: its header, its list, and one user row for each hot user.
#pragma once

#include <vector>

#include "contracts/app.h"
#include "discovery/search/search_lists.h"
#include "discovery/search/user_cell_view.h"
#include "platform/display/scroll_view.h"

namespace vx::discovery {

class HotUserView {
 public:
  explicit HotUserView(App& app) : cell_view(app), app_(app) {}

  // The header, the list and the loading box, in a new group of `parent`; from now on the view
  // hears every hot list that a user list model brings.
  Group create(const Group& parent);
  void hundler(const HotUsersEvent& event);
  // One row for each user, in order, each directly under the one before.
  void setContents(const std::vector<HotUserRecord>& list);
  // Hears no more hot lists.
  void destroy() { listening_.renew(); }

  Group group;
  ScrollView scrollView;
  UserCellView cell_view;

 private:
  App& app_;
  Group loading_;
  double nextRow_ = 0;
  Scope listening_;
};

}  // namespace vx::discovery

// The user row of the search results and of the hot users: icon, name, alias, bio and follow
// toggle; a tap elsewhere opens the user's page.
#pragma once

#include "contracts/app.h"
#include "discovery/search/search_lists.h"

namespace vx::discovery {

class UserCellView {
 public:
  explicit UserCellView(App& app) : app_(app) {}

  // Draws the row at the origin of a new group of `parent`, which the caller places. The row's
  // height is `height` of the answer.
  struct Row {
    Group group;
    double height;
  };
  Row show(const Group& parent, const UserCellRecord& record) const;

 private:
  App& app_;
};

// Draws the row with its top at `y` in `parent`, and answers its height.
double showUserCell(App& app, const Group& parent, double y, const UserCellRecord& user);

}  // namespace vx::discovery

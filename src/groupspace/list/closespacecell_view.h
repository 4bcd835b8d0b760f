// The list row of a group, which a tap enters.
#pragma once

#include "contracts/app.h"
#include "groupspace/group_space_record.h"

namespace vx::groupspace {

// The count of unread posts at the right of a group's row, "99+" above 99; at 0 it is all but
// invisible.
void addUnreadBadge(App& app, const Group& row, int count);

// Lives in the group that it draws into.
class ClosespacecellView {
 public:
  ClosespacecellView(App& app, const Group& cell, const GroupSpaceRecord& record);

  // Draws all but the background anew.
  void reload(const GroupSpaceRecord& record);

 private:
  App& app_;
  Group changing_;
  GroupSpaceRecord record_;
};

}  // namespace vx::groupspace

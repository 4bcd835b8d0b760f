// A plainer row of a group, with no theme behind it, for lists that lay their own touch areas
// over their rows.
#pragma once

#include "contracts/app.h"
#include "groupspace/group_space_record.h"

namespace vx::groupspace {

// What the rows share: their numbering, from 1 in each run, and the hooks of the edit mode, all
// empty until a list sets them: the removal of a row, then the count of the rows left; a group
// that members were invited into (a new one when the group was a direct message); a group that
// the server has let the user leave.
struct CloseCells {
  int lastCellID = 0;
  Hook<SpaceId> deleteAction;
  Hook<> countGroupNum;
  Hook<SpaceId> newThreadAction;
  Hook<SpaceId> delThreadAction;
};

// Lives in the group that it draws into.
class CreateCloseCell {
 public:
  CreateCloseCell(App& app, const Group& group, const GroupSpaceRecord& record);

  // Draws all but the base and the rule anew. While the shared state's `tableSwich` is on, the
  // row is in its edit mode: a menu control takes the place of the age, the badge, the faces and
  // the count.
  void reload(const GroupSpaceRecord& record);

  const Group group;
  const Group space;    // the base, the width of the screen
  const Group delete_;  // the edit mode's menu control, hidden in the normal mode
  const int cellID;
  SpaceId sid;
  Text date;
  Group noRead;  // empty without unread posts
  Group groupLogo;
  Group users;
  Text title;

 private:
  // The edit mode's menu: edit the group, invite into it, or leave it.
  void openMenu();
  void editGroup();
  void leaveGroup() const;

  App& app_;
  Group changing_;
};

}  // namespace vx::groupspace

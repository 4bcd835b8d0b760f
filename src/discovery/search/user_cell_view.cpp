#include "discovery/search/user_cell_view.h"

#include "contracts/users.h"
#include "users/lists/user_row.h"
#include "users/relations/follow_toggle.h"

namespace vx::discovery {
namespace {

// The bio's room: none for a bio that is absent or next to nothing wide.
double bioRoom(App& app, const std::optional<std::string>& profile) {
  if (!profile || app.stage().measureText({*profile, 23}).width < 10) return 0;
  return users::profileHeight(app, *profile);
}

}  // namespace

UserCellView::Row UserCellView::show(const Group& parent, const UserCellRecord& record) const {
  const Group group = parent.newGroup();
  return {group, showUserCell(app_, group, 0, record)};
}

double showUserCell(App& app, const Group& parent, double y, const UserCellRecord& user) {
  const double room = bioRoom(app, user.profile);
  const users::UserRowRecord row{.uid = user.uid,
                                 .username = user.name,
                                 .alias = user.alias,
                                 .profile = user.profile.value_or(""),
                                 .userimage = user.userimage,
                                 .sub_icon = user.sub_icon,
                                 .following = user.following};
  const Group drawn = users::newUserRow(
      app, row,
      {.group = parent,
       .y = y,
       .profileHeight = room,
       .showsProfile = room > 0,
       .nameWidth = W - 180,
       .nameMeasure = 36,
       .action = [&app, uid = user.uid] { app.get<contracts::Users>().openUserPage(uid); }});
  // The toggle draws nothing on the signed-in user's own row.
  users::FollowToggle(app, {.group = drawn,
                            .position = users::kRowControl,
                            .uid = user.uid,
                            .username = user.name,
                            .following = user.following,
                            .offImage = "Images/follow/followOffBtn.png",
                            .onImage = "Images/follow/followOnBtn.png"});
  return users::kUserRowHeight + room;
}

}  // namespace vx::discovery

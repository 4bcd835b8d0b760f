#include "users/page/user_pastspace.h"

#include "contracts/discovery.h"

namespace vx::users {

Group createUserPastspace(App& app, const Group& listGroup, UserId uid) {
  constexpr double kListInset = 30;
  const Group group = listGroup.newGroup();
  app.get<contracts::Discovery>().newPastSpaceList(group, uid).setY(kListInset);
  return group;
}

}  // namespace vx::users

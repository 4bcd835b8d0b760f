#include "groupspace/detail/group_members.h"

#include "core/vxnetwork.h"

namespace vx::groupspace {

std::vector<MemberRecord> MemberRecord::readList(const Json& users) {
  std::vector<MemberRecord> members;
  for (const Json& user : users.items()) {
    const auto uid = user["uid"].id<UserId>();
    if (!uid) continue;
    members.push_back({.uid = uid,
                       .name = user["name"].textOr(),
                       .alias = user["alias"].textOr(),
                       .userimage = user["userimage"].textOr()});
  }
  return members;
}

void requestMembers(App& app, Lifetime owner, SpaceId sid,
                    std::function<void(const std::vector<MemberRecord>&)> onMembers) {
  app.get<core::Vxnetwork>().networkRequest2(
      std::move(owner),
      {.url = "/closespace/users.php",
       .fields = core::userFields(app, {{"sid", sid}}),
       .listener = [onMembers = std::move(onMembers)](const core::ServerReply& reply) {
         onMembers(MemberRecord::readList(reply["users"]));
       }});
}

}  // namespace vx::groupspace

// The members of a group, as the detail sheet and the member list show them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "contracts/app.h"

namespace vx::groupspace {

struct MemberRecord {
  UserId uid;
  std::string name;
  std::string alias;
  std::string userimage;

  // In the server's order; elements without a `uid` are left out.
  static std::vector<MemberRecord> readList(const Json& users);
};

// `onMembers` runs at the reply; the request frame repeats a lost one.
void requestMembers(App& app, Lifetime owner, SpaceId sid,
                    std::function<void(const std::vector<MemberRecord>&)> onMembers);

}  // namespace vx::groupspace

// Sets up relations and groups straight on a journey's server.
#pragma once

#include <string>
#include <vector>

#include "support/journey.h"

namespace vx::test {

inline void follow(Journey& journey, const Account& user, const Account& target) {
  journey.post("/friendships/create.php",
               {{"token", user.token()}, {"my_uid", user.uid()}, {"uid", target.uid()}});
}

// Answers its sid. The owner follows the members from then on.
inline std::string newGroup(Journey& journey, const Account& owner,
                            const std::vector<Account>& members, const std::string& title = "") {
  const std::string sid =
      journey.post(owner, "/closespace/create.php", {{"type", "1"}, {"title", title}})["sid"]
          .textOr();
  for (const Account& member : members) {
    follow(journey, owner, member);
    journey.post(
        "/closespace/lim_invite.php",
        {{"token", owner.token()}, {"my_uid", owner.uid()}, {"uid", member.uid()}, {"sid", sid}});
  }
  return sid;
}

inline std::string groupLink(const std::string& sid) {
  return "voxiro://open?page=closeSpaceTweet&status=" + sid;
}

}  // namespace vx::test

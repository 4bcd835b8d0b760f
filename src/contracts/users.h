// What earlier folders ask of users and their relations.
#pragma once

#include <string>

#include "contracts/ids.h"
#include "contracts/not_built_yet.h"
#include "platform/lifetime.h"

namespace vx::contracts {

class Users {
 public:
  virtual ~Users() = default;

  // Pushes the id on `target_uid` and goes to the user's page.
  virtual void openUserPage(UserId /*uid*/) { notBuiltYet("user page"); }
  // Opens the mini profile card and fills it, or closes it when it already shows that user.
  virtual void toggleMiniUserPage(UserId /*uid*/) { notBuiltYet("mini profile card"); }
  virtual void closeMiniUserPage() { notBuiltYet("mini profile card"); }
  // The report sheet. `type` is "timeline_tweet", "openspace_tweet", "openspace" and the like.
  virtual void spamPopup(const std::string& /*userName*/, const std::string& /*type*/,
                         std::int64_t /*typeId*/, UserId /*spamUid*/) {
    notBuiltYet("report sheet");
  }
  // Follows or unfollows, and keeps the own follow count in step.
  virtual void setFollowing(UserId /*uid*/, bool /*follow*/) { notBuiltYet("following"); }
  virtual bool checkBlocked(UserId /*uid*/) { return false; }
  virtual void unblock(UserId /*uid*/) { notBuiltYet("blocking"); }

  // While this is set the mini card does not lead to the user's page.
  bool sceneTranstionDisabled = false;
};

}  // namespace vx::contracts

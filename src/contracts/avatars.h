// What earlier folders ask of the avatars.
#pragma once

#include <string>

#include "contracts/ids.h"
#include "contracts/not_built_yet.h"
#include "platform/display/display.h"

namespace vx::contracts {

class Avatars {
 public:
  virtual ~Avatars() = default;

  // Stands a user's idling avatar in `parent`, once it has been fetched.
  virtual void showAvatar(const Group& /*parent*/, UserId /*uid*/, double /*scale*/) {
    notBuiltYet("avatars");
  }
};

}  // namespace vx::contracts

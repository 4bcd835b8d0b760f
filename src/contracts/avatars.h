// What earlier folders ask of the avatars.
#pragma once

#include "contracts/ids.h"
#include "platform/display/display.h"

namespace vx::contracts {

class Avatars {
 public:
  virtual ~Avatars() = default;

  // Stands a user's idling avatar in `parent`, centred on its origin, once it has been fetched.
  virtual void showAvatar(const Group& parent, UserId uid, double scale) = 0;
};

}  // namespace vx::contracts

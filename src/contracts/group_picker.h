// What earlier folders ask of groups.
#pragma once

#include "platform/lifetime.h"

namespace vx::contracts {

class GroupPicker {
 public:
  virtual ~GroupPicker() = default;

  // The sheet of the user's groups, on which a tap posts a link to the open space on show
  // (`openspace_id`) into that group. It goes when `owner` ends; one is open at a time.
  virtual void selectSpaces(Lifetime owner) = 0;
};

}  // namespace vx::contracts

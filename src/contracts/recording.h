// What earlier folders ask of the recording tools.
#pragma once

#include "platform/lifetime.h"

namespace vx::contracts {

class Recording {
 public:
  virtual ~Recording() = default;

  // Refreshes the time limit from the server. `endAction` runs on success.
  virtual void getMicData(Lifetime owner, Action endAction) = 0;
};

}  // namespace vx::contracts

// What earlier folders ask of the timeline and its post cards.
#pragma once

#include <string>

#include "contracts/ids.h"
#include "contracts/not_built_yet.h"
#include "platform/events.h"

namespace vx::contracts {

class Timeline {
 public:
  virtual ~Timeline() = default;

  virtual void stopAllCard() { notBuiltYet("post cards"); }

  // Held while something covers the cards, so that none starts by itself.
  Holds scrollControllerPause;
};

}  // namespace vx::contracts

// What earlier folders ask of the ads.
#pragma once

#include <string>

#include "contracts/not_built_yet.h"
#include "platform/display/display.h"

namespace vx::contracts {

class Ads {
 public:
  virtual ~Ads() = default;

  virtual void show(const std::string& /*slot*/, std::optional<Rect> /*frame*/ = {}) {
    notBuiltYet("ads");
  }
  virtual void remove(const std::string& /*slot*/) { notBuiltYet("ads"); }
  virtual void showVxWall() { notBuiltYet("app wall"); }
  // The rewarded-ad cards of the timeline and of a room's strip.
  virtual Group newAdsCard(const Group& parent, Rect /*frame*/) {
    notBuiltYet("ads");
    return parent.newGroup();
  }
  virtual Group showSpaceList(const Group& parent, const std::string& /*imageUrl*/) {
    notBuiltYet("ads");
    return parent.newGroup();
  }

  bool hidden_wall = true;
};

}  // namespace vx::contracts

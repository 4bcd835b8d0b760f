// What earlier folders ask of the spaces' background styles. Each group fills when it can.
#pragma once

#include <string>

#include "contracts/not_built_yet.h"
#include "platform/display/display.h"

namespace vx::contracts {

class Styles {
 public:
  virtual ~Styles() = default;

  virtual Group styleShow(const Group& parent, int /*style*/) {
    notBuiltYet("space styles");
    return parent.newGroup();
  }
  virtual Group showBgi(const Group& parent, int /*style*/) {
    notBuiltYet("space styles");
    return parent.newGroup();
  }
  virtual Group indexShow(const Group& parent, int /*style*/, const std::string& /*index_bgi*/) {
    notBuiltYet("space styles");
    return parent.newGroup();
  }
  virtual void fetchStyle() { notBuiltYet("space styles"); }
};

}  // namespace vx::contracts

// What earlier folders ask of the tag picker and the portal.
#pragma once

#include <string>
#include <vector>

#include "contracts/not_built_yet.h"
#include "platform/display/display.h"

namespace vx::contracts {

class Discovery {
 public:
  virtual ~Discovery() = default;

  // The tags picked for the next post, without "#".
  std::vector<std::string> data;
};

}  // namespace vx::contracts

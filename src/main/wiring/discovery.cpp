#include "main/wiring.h"

namespace vx {

void wireDiscovery(App& /*app*/) {}

}  // namespace vx

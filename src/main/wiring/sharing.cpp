#include "main/wiring.h"

namespace vx {

void wireSharing(App& /*app*/) {}

}  // namespace vx

#include "main/wiring.h"

namespace vx {

void wireAccount(App& /*app*/) {}

}  // namespace vx

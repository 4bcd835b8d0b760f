#include "main/wiring.h"

namespace vx {

void wireOpenspace(App& /*app*/) {}

}  // namespace vx

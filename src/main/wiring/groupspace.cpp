#include "main/wiring.h"

namespace vx {

void wireGroupspace(App& /*app*/) {}

}  // namespace vx

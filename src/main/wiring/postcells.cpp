#include "main/wiring.h"

namespace vx {

void wirePostcells(App& /*app*/) {}

}  // namespace vx

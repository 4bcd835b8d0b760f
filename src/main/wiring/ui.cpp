#include "main/wiring.h"

namespace vx {

void wireUi(App& /*app*/) {}

}  // namespace vx

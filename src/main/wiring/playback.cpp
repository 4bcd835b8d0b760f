#include "main/wiring.h"

namespace vx {

void wirePlayback(App& /*app*/) {}

}  // namespace vx

#include "main/wiring.h"

namespace vx {

void wireStore(App& /*app*/) {}

}  // namespace vx

#include "main/wiring.h"

namespace vx {

void wireTimeline(App& /*app*/) {}

}  // namespace vx

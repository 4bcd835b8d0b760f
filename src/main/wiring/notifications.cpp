#include "main/wiring.h"

namespace vx {

void wireNotifications(App& /*app*/) {}

}  // namespace vx

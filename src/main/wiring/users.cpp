#include "main/wiring.h"

namespace vx {

void wireUsers(App& /*app*/) {}

}  // namespace vx

#include "main/wiring.h"

namespace vx {

void wireAvatar(App& /*app*/) {}

}  // namespace vx

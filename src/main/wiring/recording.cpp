#include "main/wiring.h"

namespace vx {

void wireRecording(App& /*app*/) {}

}  // namespace vx

#include "discovery/discovery.h"

#include "main/wiring.h"

namespace vx {

void wireDiscovery(App& app) { app.provide<contracts::Discovery, discovery::Discovery>(); }

}  // namespace vx

#include "main/wiring.h"
#include "store/style.h"

namespace vx {

void wireStore(App& app) { app.provide<contracts::Styles, store::Style>(); }

}  // namespace vx

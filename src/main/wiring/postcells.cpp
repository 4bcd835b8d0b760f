#include "main/wiring.h"
#include "postcells/set_comment.h"

namespace vx {

void wirePostcells(App& app) { app.provide<contracts::Postcells, postcells::SetComment>(); }

}  // namespace vx

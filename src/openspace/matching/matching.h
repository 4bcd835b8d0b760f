// Random matching from start to end: the overlay, the search behind it, and the way into the timed
// space that it finds.
#pragma once

#include "contracts/app.h"

namespace vx::openspace {

// The overlay and its search go when `owner` ends.
void openMatching(App& app, const Lifetime& owner);

}  // namespace vx::openspace

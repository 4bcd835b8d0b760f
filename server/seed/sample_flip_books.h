// One sample flip book in each language, so that a new user meets one on home.
#pragma once

#include "server/http/call.h"

namespace server {

// Posted at `time`.
void seedSampleFlipBooks(const World& world, Time time);

}  // namespace server

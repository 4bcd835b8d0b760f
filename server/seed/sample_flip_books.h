// One sample flip book in each language, so that a new user meets one on home.
#pragma once

#include "server/http/call.h"

namespace server {

void seedSampleFlipBooks(const World& world);

}  // namespace server

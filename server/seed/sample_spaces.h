// A few open spaces in which the sample users stand and have talked.
#pragma once

#include "server/model/world.h"

namespace server {

void seedSampleSpaces(const World& world);

}  // namespace server

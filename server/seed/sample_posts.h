// The sample users' timeline posts, their reactions to one another, and playlists of the voices.
#pragma once

#include "server/model/world.h"

namespace server {

void seedSamplePosts(const World& world);

}  // namespace server

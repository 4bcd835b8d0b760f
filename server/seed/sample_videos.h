// The sample users' video posts: little animations of our own drawings, with a voice.
#pragma once

#include "server/model/world.h"

namespace server {

// Also stores the clip that the app's simulator posts in place of a picked video.
void seedSampleVideos(const World& world);

}  // namespace server

// The ids of the server's things. They are numbers inside the app, whichever way they arrive.
#pragma once

#include "platform/id.h"

namespace vx {

using UserId = Id<struct UserTag>;
using PostId = Id<struct PostTag>;    // a timeline post's `mid`, or a space post's `tweet_id`
using SpaceId = Id<struct SpaceTag>;  // an open space's or a group's `sid`
using PlaylistId = Id<struct PlaylistTag>;

}  // namespace vx

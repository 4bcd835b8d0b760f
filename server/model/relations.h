// Who follows and who blocks whom.
#pragma once

#include "server/model/world.h"

namespace server {

bool isFollowing(const World& world, Id user, Id target);

// True when either of the two blocks the other.
bool areEstranged(const World& world, Id one, Id other);

// True when the follow is new. Refuses an unknown user, oneself, and a user across a block.
bool follow(const World& world, Id user, Id target);
void unfollow(const World& world, Id user, Id target);

// Also ends the follows in both directions.
void block(const World& world, Id user, Id target);
void unblock(const World& world, Id user, Id target);

}  // namespace server

// The avatar parts that a user owns beyond what they wear: prizes of the gacha so far.
#pragma once

#include "server/avatar/look.h"
#include "server/model/world.h"

namespace server {

inline constexpr char kOwnedPartsSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS owned_parts (
  user_id INTEGER NOT NULL REFERENCES users,
  slot TEXT NOT NULL,
  drawing TEXT NOT NULL,
  won_at INTEGER NOT NULL,
  PRIMARY KEY (user_id, slot, drawing));
)sql";

// False when the user had it already.
bool ownPart(const World& world, Id uid, const AvatarPart& part);
// Owned, or worn now.
bool ownsPart(const World& world, Id uid, const AvatarPart& part);
std::vector<AvatarPart> ownedParts(const World& world, Id uid);

}  // namespace server

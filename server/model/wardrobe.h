// Which parts of the avatar catalogue a user owns: the whole wardrobe, and the parts given to them.
#pragma once

#include "server/avatar/catalogue.h"
#include "server/http/call.h"

namespace server {

inline constexpr char kWardrobeSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS owned_parts (
  user_id INTEGER NOT NULL REFERENCES users,
  pid INTEGER NOT NULL,
  having_num INTEGER NOT NULL,
  PRIMARY KEY (user_id, pid));
)sql";

bool ownsPart(const World& world, Id uid, const CataloguePart& part);
// How many of a part that has to be given the user has had; 0 for the wardrobe's.
std::int64_t havingNum(const World& world, Id uid, int pid);
// One more of the part for the user, as for a prize.
void givePart(const World& world, Id uid, int pid);

}  // namespace server

#include "server/model/wardrobe.h"

namespace server {

bool ownsPart(const World& world, Id uid, const CataloguePart& part) {
  return part.everyoneOwnsIt || havingNum(world, uid, part.pid) > 0;
}

std::int64_t havingNum(const World& world, Id uid, int pid) {
  return world.db.integer(
      "SELECT coalesce(sum(having_num), 0) FROM owned_parts WHERE user_id = ? AND pid = ?", uid,
      pid);
}

void givePart(const World& world, Id uid, int pid) {
  world.db.run(
      "INSERT INTO owned_parts VALUES (?, ?, 1)"
      " ON CONFLICT (user_id, pid) DO UPDATE SET having_num = having_num + 1",
      uid, pid);
}

}  // namespace server

#include "server/model/owned_parts.h"

namespace server {

bool ownPart(const World& world, Id uid, const AvatarPart& part) {
  return world.db.run("INSERT OR IGNORE INTO owned_parts VALUES (?, ?, ?, ?)", uid, part.slot,
                      part.drawing, world.now()) > 0;
}

bool ownsPart(const World& world, Id uid, const AvatarPart& part) {
  return world.db.exists("SELECT 1 FROM owned_parts WHERE user_id = ? AND slot = ? AND drawing = ?",
                         uid, part.slot, part.drawing) ||
         world.db.exists(
             "SELECT 1 FROM avatar_parts WHERE user_id = ? AND slot = ? AND drawing = ?", uid,
             part.slot, part.drawing);
}

std::vector<AvatarPart> ownedParts(const World& world, Id uid) {
  std::vector<AvatarPart> parts;
  for (const Row& row : world.db.query(
           "SELECT slot, drawing FROM owned_parts WHERE user_id = ? ORDER BY won_at", uid)) {
    parts.emplace_back(row.text("slot"), row.text("drawing"));
  }
  return parts;
}

}  // namespace server

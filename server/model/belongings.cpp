#include "server/model/belongings.h"

namespace server {

bool owns(const World& world, Id uid, std::string_view type, Id id) {
  return world.db.exists("SELECT 1 FROM belongings WHERE user_id = ? AND type = ? AND type_id = ?",
                         uid, type, id);
}

bool give(const World& world, Id uid, std::string_view type, Id id) {
  return world.db.run("INSERT OR IGNORE INTO belongings VALUES (?, ?, ?)", uid, type, id) > 0;
}

std::vector<Id> owned(const World& world, Id uid, std::string_view type) {
  return world.db.integers(
      "SELECT type_id FROM belongings WHERE user_id = ? AND type = ? ORDER BY rowid", uid, type);
}

}  // namespace server

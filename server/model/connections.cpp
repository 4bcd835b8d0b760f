#include "server/model/connections.h"

#include "server/http/failure.h"

namespace server {

bool isConnected(const World& world, Id uid, std::string_view network) {
  return world.db.exists("SELECT 1 FROM connections WHERE user_id = ? AND network = ?", uid,
                         network);
}

void requireConnected(const World& world, Id uid, std::string_view network) {
  if (!isConnected(world, uid, network)) throw Failure(std::string(network) + " not connected");
}

void connectNetwork(const World& world, Id uid, std::string_view network) {
  world.db.run("INSERT OR IGNORE INTO connections (user_id, network) VALUES (?, ?)", uid, network);
}

void disconnectNetwork(const World& world, Id uid, std::string_view network) {
  world.db.run("DELETE FROM connections WHERE user_id = ? AND network = ?", uid, network);
}

}  // namespace server

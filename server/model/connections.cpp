#include "server/model/connections.h"

#include "server/http/failure.h"
#include "server/util/crypto.h"

namespace server {

bool isConnected(const World& world, Id uid, std::string_view network) {
  return world.db.exists("SELECT 1 FROM connections WHERE user_id = ? AND network = ?", uid,
                         network);
}

void requireConnected(const World& world, Id uid, std::string_view network) {
  if (!isConnected(world, uid, network)) throw Failure(std::string(network) + " not connected");
}

namespace {

constexpr Time kHandOffLifetime = 15 * 60;
constexpr std::size_t kTicketBytes = 16;

}  // namespace

std::string issueHandOff(const World& world, Id uid, std::string_view network) {
  const std::string ticket = randomHex(kTicketBytes);
  world.db.run("DELETE FROM oauth_hand_offs WHERE expires_at <= ?", world.now());
  world.db.run("INSERT INTO oauth_hand_offs VALUES (?, ?, ?, ?)", ticket, uid, network,
               world.now() + kHandOffLifetime);
  return ticket;
}

std::optional<HandOff> redeemHandOff(const World& world, const std::string& ticket) {
  const auto row = world.db.first(
      "DELETE FROM oauth_hand_offs WHERE ticket = ? AND expires_at > ? RETURNING user_id, network",
      ticket, world.now());
  if (!row) return std::nullopt;
  return HandOff{row->integer("user_id"), row->text("network")};
}

void connectNetwork(const World& world, Id uid, std::string_view network) {
  world.db.run("INSERT OR IGNORE INTO connections (user_id, network) VALUES (?, ?)", uid, network);
}

void disconnectNetwork(const World& world, Id uid, std::string_view network) {
  world.db.run("DELETE FROM connections WHERE user_id = ? AND network = ?", uid, network);
}

}  // namespace server

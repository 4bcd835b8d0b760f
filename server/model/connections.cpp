#include "server/model/connections.h"

#include "server/http/call.h"
#include "server/http/failure.h"
#include "server/model/sessions.h"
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

std::optional<std::string> issueHandOff(const Call& call, Id uid, std::string_view network) {
  const std::string session = call.cookie(kSessionCookie);
  if (session.empty() || sessionUser(call, session) != uid) return std::nullopt;
  const std::string ticket = randomHex(kTicketBytes);
  call.db.run("DELETE FROM consent_tickets WHERE expires_at <= ?", call.now());
  call.db.run("INSERT INTO consent_tickets VALUES (?, ?, ?, ?, ?)", ticket, uid, network,
              sha256Hex(session), call.now() + kHandOffLifetime);
  return ticket;
}

std::optional<HandOff> redeemHandOff(const Call& call, const std::string& ticket) {
  const std::string session = call.cookie(kSessionCookie);
  if (session.empty()) return std::nullopt;
  const auto row = call.db.first(
      "DELETE FROM consent_tickets WHERE ticket = ? AND session_hash = ? AND expires_at > ?"
      " RETURNING user_id, network",
      ticket, sha256Hex(session), call.now());
  if (!row || sessionUser(call, session) != row->integer("user_id")) return std::nullopt;
  return HandOff{row->integer("user_id"), row->text("network")};
}

void connectNetwork(const World& world, Id uid, std::string_view network) {
  world.db.run("INSERT OR IGNORE INTO connections (user_id, network) VALUES (?, ?)", uid, network);
}

void disconnectNetwork(const World& world, Id uid, std::string_view network) {
  world.db.run("DELETE FROM connections WHERE user_id = ? AND network = ?", uid, network);
}

}  // namespace server

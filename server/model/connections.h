// The social networks that a user has connected. They are stand-ins: nothing leaves this server.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/model/world.h"

namespace server {

inline constexpr char kTwitter[] = "twitter";
inline constexpr char kFacebook[] = "facebook";

inline constexpr char kConnectionSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS connections (
  user_id INTEGER NOT NULL REFERENCES users,
  network TEXT NOT NULL,
  follows_official INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (user_id, network));
)sql";

bool isConnected(const World& world, Id uid, std::string_view network);
// Refuses the request with "NETWORK not connected".
void requireConnected(const World& world, Id uid, std::string_view network);

// The cookie in which the app's web view carries its session to this server's pages. Anyone who
// knows an id can open a connection page, so the page asks for the consent of the account it
// names only when that account's own session stands before it; its buttons carry a ticket bound
// to that session and the network, good for one answer within 15 minutes. On a real server the
// ticket is the state handed to the network and back.
inline constexpr char kSessionCookie[] = "voxiro_session";

// The tickets of before were bound to no session.
inline constexpr char kHandOffSchema[] = R"sql(
DROP TABLE IF EXISTS oauth_hand_offs;
CREATE TABLE IF NOT EXISTS consent_tickets (
  ticket TEXT PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users,
  network TEXT NOT NULL,
  session_hash TEXT NOT NULL,
  expires_at INTEGER NOT NULL);
)sql";

// A ticket for the page's session, or nothing when that is not a session of `uid`.
std::optional<std::string> issueHandOff(const Call& call, Id uid, std::string_view network);
struct HandOff {
  Id uid = 0;
  std::string network;
};
// Takes the ticket back: once only, in the session that it was issued to while that is open, and
// not after it has run out.
std::optional<HandOff> redeemHandOff(const Call& call, const std::string& ticket);

void connectNetwork(const World& world, Id uid, std::string_view network);
void disconnectNetwork(const World& world, Id uid, std::string_view network);

}  // namespace server

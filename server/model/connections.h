// The social networks that a user has connected. They are stand-ins: nothing leaves this server.
#pragma once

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

void connectNetwork(const World& world, Id uid, std::string_view network);
void disconnectNetwork(const World& world, Id uid, std::string_view network);

}  // namespace server

#include "server/model/sessions.h"

#include "server/util/crypto.h"

namespace server {
namespace {

constexpr std::size_t kTokenBytes = 24;

bool claimsAnotherUser(const Call& call, Id uid) {
  for (const char* field : {"my_uid", "userId", "uid"}) {
    if (call.has(field)) return parseInteger(call.bytes(field)) != uid;
  }
  return false;
}

}  // namespace

std::string openSession(const World& world, Id uid) {
  std::string token = randomHex(kTokenBytes);
  world.db.run("INSERT INTO sessions VALUES (?, ?)", sha256Hex(token), uid);
  return token;
}

Id sessionUser(const World& world, std::string_view token) {
  return world.db.integer("SELECT user_id FROM sessions WHERE token_hash = ?", sha256Hex(token));
}

void authenticate(Call& call, Access access) {
  const Id uid = sessionUser(call, call.has("token") ? call.bytes("token") : "");
  if (uid == 0 || (access == Access::user && claimsAnotherUser(call, uid))) {
    throw Failure("invalid token");
  }
  signIn(call, uid);
}

void signIn(Call& call, Id uid) {
  call.signIn(uid);
  // Some requests name no language, and events are worded before their reader asks.
  if (call.has("language")) {
    call.db.run("UPDATE users SET language = ?1 WHERE id = ?2 AND language != ?1", call.language(),
                uid);
  }
}

}  // namespace server

#include "server/model/relations.h"

#include "server/model/users.h"

namespace server {
namespace {

void requireOtherUser(const World& world, Id user, Id target) {
  if (requireUser(world, target).id == user) throw Failure("not another user");
}

}  // namespace

bool isFollowing(const World& world, Id user, Id target) {
  return world.db.exists("SELECT 1 FROM follows WHERE user_id = ? AND target_id = ?", user, target);
}

bool areEstranged(const World& world, Id one, Id other) {
  return world.db.exists("SELECT 1 FROM estranged WHERE user_id = ? AND other_id = ?", one, other);
}

bool follow(const World& world, Id user, Id target) {
  requireOtherUser(world, user, target);
  if (areEstranged(world, user, target)) throw Failure("blocked");
  return world.db.run(
             "INSERT OR IGNORE INTO follows (user_id, target_id, created_at) VALUES (?, ?, ?)",
             user, target, world.now()) > 0;
}

void unfollow(const World& world, Id user, Id target) {
  world.db.run("DELETE FROM follows WHERE user_id = ? AND target_id = ?", user, target);
}

void block(const World& world, Id user, Id target) {
  requireOtherUser(world, user, target);
  world.db.run("INSERT OR IGNORE INTO blocks VALUES (?, ?)", user, target);
  unfollow(world, user, target);
  unfollow(world, target, user);
}

void unblock(const World& world, Id user, Id target) {
  world.db.run("DELETE FROM blocks WHERE user_id = ? AND target_id = ?", user, target);
}

}  // namespace server

// Following, blocking, and the lists of users.
#include <algorithm>

#include "server/endpoints/groups.h"
#include "server/model/notices.h"
#include "server/model/relations.h"
#include "server/model/users.h"

namespace server {
namespace {

constexpr std::size_t kPageSize = 20;

enum class Direction { following, followers };

std::vector<Id> readIds(const Call& call, const std::string& field) {
  std::vector<Id> ids;
  for (const std::string& piece : split(call.text(field), ',')) {
    const auto id = parseInteger(piece);
    if (!id) throw Failure("invalid " + field);
    if (std::ranges::count(ids, *id) == 0) ids.push_back(*id);
  }
  return ids;
}

bool isReachable(const Call& call, Id uid) {
  return findUser(call, uid) && !areEstranged(call, call.uid(), uid);
}

std::int64_t followerCount(const Call& call, Id uid) {
  return call.db.integer("SELECT count(*) FROM follows WHERE target_id = ?", uid);
}

Json create(Call& call) {
  std::vector<Id> targets = readIds(call, "uid");
  // One user who cannot be followed must not undo a whole "follow all".
  if (targets.size() > 1) {
    std::erase_if(targets, [&](Id uid) { return uid == call.uid() || !isReachable(call, uid); });
  }
  for (const Id target : targets) {
    if (follow(call, call.uid(), target)) {
      notify(call, {.to = target, .from = call.uid(), .type = "follow"});
    }
  }
  return {};
}

Json destroy(Call& call) {
  for (const Id target : readIds(call, "uid")) unfollow(call, call.uid(), target);
  return {};
}

// Newest first. The page key is a follow's id, so changes between two pages skip nobody.
Json followList(const Call& call, Direction direction) {
  const Id owner = requireUser(call, call.integer("target_uid")).id;
  if (areEstranged(call, call.uid(), owner)) throw Failure("blocked");
  const std::string source = direction == Direction::following
                                 ? "SELECT id, target_id AS listed FROM follows WHERE user_id = ?1"
                                 : "SELECT id, user_id AS listed FROM follows WHERE target_id = ?1";
  const auto rows =
      call.db.query(source +
                        " AND (?2 = 0 OR id < ?2)"
                        " AND listed NOT IN (SELECT other_id FROM estranged WHERE user_id = ?3)"
                        " ORDER BY id DESC LIMIT ?4",
                    owner, call.optionalInteger("page").value_or(0), call.uid(), kPageSize + 1);

  std::vector<Id> users;
  for (const Row& row : rows) {
    if (users.size() < kPageSize) users.push_back(row.integer("listed"));
  }
  return {{"users", userRowsJson(call, users)},
          {"next_page", rows.size() > kPageSize ? rows[kPageSize - 1].integer("id") : 0},
          {"followers", followerCount(call, owner)}};
}

Json selectedUsers(Call& call) {
  std::vector<Id> users = readIds(call, "users_id");
  std::erase_if(users, [&](Id uid) { return !isReachable(call, uid); });
  return {{"users", userRowsJson(call, users)},
          {"next_page", 0},
          {"followers", followerCount(call, call.uid())}};
}

// Users whom the caller could follow and does not yet.
Json strangers(const Call& call, const std::string& order) {
  return userRowsJson(
      call, call.db.integers("SELECT id FROM users WHERE id != ?1"
                             " AND id NOT IN (SELECT target_id FROM follows WHERE user_id = ?1)"
                             " AND id NOT IN (SELECT other_id FROM estranged WHERE user_id = ?1)"
                             " ORDER BY " +
                                 order + " LIMIT ?2",
                             call.uid(), kPageSize));
}

Json trendCategory(const Call& call, const Localized& title, const Json& users) {
  return {{"title", title.in(call.language())},
          {"barColor", {152, 210, 77}},
          {"titleColor", {255, 255, 255}},
          {"users", users}};
}

Json recommend(Call& call) {
  Json users =
      strangers(call, "(SELECT count(*) FROM follows WHERE target_id = users.id) DESC, id");
  if (call.flag("category")) {
    users = Json::array(
        {trendCategory(call, {"人気のユーザー", "Popular"}, users),
         trendCategory(call, {"新しいユーザー", "New here"}, strangers(call, "id DESC"))});
  }
  return {{"users", users}, {"next_page", 0}};
}

Json addBlock(Call& call) {
  block(call, call.uid(), call.integer("target_uid"));
  return {};
}

Json deleteBlock(Call& call) {
  unblock(call, call.uid(), call.integer("target_uid"));
  return {};
}

Json blockList(Call& call) {
  const auto users = call.db.integers("SELECT target_id FROM blocks WHERE user_id = ?", call.uid());
  return {{"users", userRowsJson(call, users)}};
}

}  // namespace

void addFriendships(Api& api) {
  api.post("/friendships/create.php", create);
  api.post("/friendships/destroy.php", destroy);
  api.post("/friendships/following.php",
           [](Call& call) { return followList(call, Direction::following); });
  api.post("/friendships/followers.php",
           [](Call& call) { return followList(call, Direction::followers); });
  api.post("/friendships/get_selected_users.php", selectedUsers);
  api.post("/friendships/recommend.php", recommend);
  api.post("/block/add_list.php", addBlock);
  api.post("/block/delete_list.php", deleteBlock);
  api.post("/block/get_list.php", blockList);
}

}  // namespace server

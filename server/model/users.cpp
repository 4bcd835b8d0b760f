#include "server/model/users.h"

#include <array>
#include <cctype>

#include "server/media/picture.h"
#include "server/model/relations.h"
#include "server/model/samples.h"

namespace server {
namespace {

constexpr std::size_t kMaxAliasStem = 12;
constexpr char kPlainIcon[] = "icon-plain.png";
constexpr std::array kHeaders = {"meadow",  "night", "sea",    "sunset",
                                 "blossom", "city",  "forest", "balloons"};

std::string headerName(const char* drawing) { return std::string("header-") + drawing + ".png"; }

// The name's letters and digits, numbered when somebody has them already.
std::string freeAlias(Database& db, const std::string& username) {
  std::string stem;
  for (const unsigned char c : username) {
    if (std::isalnum(c) && stem.size() < kMaxAliasStem) stem += static_cast<char>(std::tolower(c));
  }
  std::string alias = stem.empty() ? "voxer1" : stem;
  for (int number = 2; db.exists("SELECT 1 FROM users WHERE alias = ?", alias); ++number) {
    alias = (stem.empty() ? "voxer" : stem) + std::to_string(number);
  }
  return alias;
}

User readUser(const Row& row) {
  return {.id = row.integer("id"),
          .alias = row.text("alias"),
          .username = row.text("username"),
          .profile = row.text("profile"),
          .icon = row.text("icon"),
          .header = row.text("header"),
          .language = row.text("language"),
          .point = row.integer("point"),
          .isSample = row.flag("is_sample")};
}

}  // namespace

Id createUser(const World& world, const NewUser& user) {
  const auto earlierUsers = world.db.integer("SELECT count(*) FROM users");
  const Id uid = world.db.insert(
      "INSERT INTO users (alias, username, profile, icon, header, language, is_sample, created_at)"
      " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
      user.alias.empty() ? freeAlias(world.db, user.username) : user.alias, user.username,
      user.profile, MediaStore::pathOf(kPlainIcon),
      MediaStore::pathOf(headerName(kHeaders[earlierUsers % kHeaders.size()])), user.language,
      user.isSample, world.now());
  for (const auto& hook : world.hooks.newAccount) hook(world, uid);
  return uid;
}

std::optional<User> findUser(const World& world, Id uid) {
  const auto row = world.db.first("SELECT * FROM users WHERE id = ?", uid);
  if (!row) return std::nullopt;
  User user = readUser(*row);
  if (user.isSample) {
    user.username = forReader(world, std::move(user.username));
    user.profile = forReader(world, std::move(user.profile));
  }
  return user;
}

User requireUser(const World& world, Id uid) {
  auto user = findUser(world, uid);
  if (!user) throw Failure("user not found");
  return std::move(*user);
}

std::string readUsername(const Call& call) {
  std::string username = trim(call.freeText("username", kMaxUsernameLength));
  if (username.empty() || username.find('\n') != username.npos) throw Failure("invalid username");
  return username;
}

std::vector<User> sampleUsers(const World& world) {
  std::vector<User> users;
  for (const Row& row : world.db.query("SELECT * FROM users WHERE is_sample ORDER BY id")) {
    users.push_back(readUser(row));
  }
  return users;
}

void setIcon(const World& world, Id uid, const std::string& path) {
  world.db.run("UPDATE users SET icon = ? WHERE id = ?", path, uid);
}

std::int64_t addPoints(const World& world, Id uid, std::int64_t points) {
  return world.db.integer("UPDATE users SET point = point + ? WHERE id = ? RETURNING point", points,
                          uid);
}

Json profileJson(const Call& call, Id uid) {
  const User user = requireUser(call, uid);
  Database& db = call.db;
  Json profile = {
      {"uid", uid},
      {"status", "1"},
      {"username", user.username},
      {"alias", user.alias},
      {"profile", user.profile},
      {"userimage_url", call.url(user.icon)},
      {"userbackground_url", call.url(user.header)},
      {"tweets_count", db.integer("SELECT count(*) FROM posts WHERE user_id = ?", uid)},
      {"follow_count", db.integer("SELECT count(*) FROM follows WHERE user_id = ?", uid)},
      {"followers_count", db.integer("SELECT count(*) FROM follows WHERE target_id = ?", uid)},
      {"following", isFollowing(call, call.uid(), uid) ? 1 : 0},
      {"sub_icons", Json::array()},
  };
  if (uid == call.uid()) {
    profile["point"] = user.point;
    profile["rec_limit"] = db.integer("SELECT rec_limit FROM users WHERE id = ?", uid);
    profile["blocked_users"] = db.integers("SELECT target_id FROM blocks WHERE user_id = ?", uid);
  }
  for (const auto& hook : call.hooks.profile) hook(call, uid, profile);
  return profile;
}

Json userRowsJson(const Call& call, const std::vector<Id>& uids) {
  Json rows = Json::array();
  for (const Id uid : uids) {
    const User user = requireUser(call, uid);
    rows.push_back({{"uid", uid},
                    {"username", user.username},
                    {"alias", user.alias},
                    {"profile", user.profile},
                    {"userimage", call.url(user.icon)},
                    {"userimage_url", call.url(user.icon)},
                    {"following", isFollowing(call, call.uid(), uid)}});
  }
  return rows;
}

void seedProfileArt(const World& world) {
  world.media.putAs(kPlainIcon, renderSvg(readArt("plain_icon.svg")));
  for (const char* drawing : kHeaders) {
    world.media.putAs(headerName(drawing),
                      renderSvg(readArt(std::string("headers/") + drawing + ".svg")));
  }
}

}  // namespace server

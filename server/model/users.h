// Users, their profiles and their points.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/http/call.h"

namespace server {

inline constexpr std::size_t kMaxUsernameLength = 30;

struct User {
  Id id = 0;
  std::string alias;
  std::string username;
  std::string profile;
  // Media paths.
  std::string icon;
  std::string header;
  std::string language;
  std::int64_t point = 0;
  bool isSample = false;
};

struct NewUser {
  std::string username;
  // Made up from the name when empty.
  std::string alias;
  std::string profile;
  std::string language = "ja";
  bool isSample = false;
};

// Gives the user a plain icon and one of the stock headers, then runs the `newAccount` hooks.
Id createUser(const World& world, const NewUser& user);

std::optional<User> findUser(const World& world, Id uid);
// Refuses the request with "user not found".
User requireUser(const World& world, Id uid);

// The request's `username`: one line that is not blank.
std::string readUsername(const Call& call);

// In the order they were made.
std::vector<User> sampleUsers(const World& world);

void setIcon(const World& world, Id uid, const std::string& path);

// Returns the new balance.
std::int64_t addPoints(const World& world, Id uid, std::int64_t points);

// The profile record as the caller sees it, with the keys of the `profile` hooks. The caller's own
// also has `point`, `rec_limit` and `blocked_users`.
Json profileJson(const Call& call, Id uid);

// The rows of a user list, as the caller sees them.
Json userRowsJson(const Call& call, const std::vector<Id>& uids);

// The stock icon and headers; must be seeded before the first user.
void seedProfileArt(const World& world);

}  // namespace server

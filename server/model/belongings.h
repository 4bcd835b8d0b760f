// What a user has been given: presents that were downloaded, and the stamp sets that every user
// starts with. A product of the store and a present of the same type and id are the same thing.
#pragma once

#include <string_view>
#include <vector>

#include "server/model/world.h"

namespace server {

inline constexpr char kBelongingSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS belongings (
  user_id INTEGER NOT NULL REFERENCES users,
  type TEXT NOT NULL,
  type_id INTEGER NOT NULL,
  PRIMARY KEY (user_id, type, type_id));
)sql";

// The type of a stamp set, whose id is its genre's.
inline constexpr char kStampSet[] = "stamp";

bool owns(const World& world, Id uid, std::string_view type, Id id);
// True when it is new to the user.
bool give(const World& world, Id uid, std::string_view type, Id id);
// The ids of one type that the user owns, in the order they were given.
std::vector<Id> owned(const World& world, Id uid, std::string_view type);

}  // namespace server

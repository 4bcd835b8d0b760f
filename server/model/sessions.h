// Sign-in tokens. The database keeps only their digests.
#pragma once

#include <string>

#include "server/http/api.h"

namespace server {

// Returns a new token of the user; earlier ones stay valid.
std::string openSession(const World& world, Id uid);

// The user whose session the token is; 0 for none.
Id sessionUser(const World& world, std::string_view token);

// Signs the call in, or refuses it with "invalid token".
void authenticate(Call& call, Access access);
// Signs the call in as the user, whose session it has already seen.
void signIn(Call& call, Id uid);

}  // namespace server

// One user's ended spaces as a short list inline on a page, rather than on a page of their own.
#pragma once

#include "contracts/app.h"

namespace vx::users {

// The list stands in a new group of `listGroup`, which it answers; its rows follow when the
// first page has come.
Group createUserPastspace(App& app, const Group& listGroup, UserId uid);

}  // namespace vx::users

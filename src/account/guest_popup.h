// Asks a guest to register.
#pragma once

#include "contracts/app.h"

namespace vx::account {

// Does nothing for a registered user, and takes anyone who is not even a guest to the first run.
void guestPopup(App& app, Action cancelAction = {});

}  // namespace vx::account

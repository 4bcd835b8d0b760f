// The account page: registering a password, and logging out. It is the only way to log out, so
// the left menu leads here.
#pragma once

#include "ui/sheet.h"

namespace vx::account {

// Slides the page in over the screen. `ended` runs when the user logs out from it.
ui::Sheet openLoginPage(App& app, Action ended = {});

}  // namespace vx::account

// The short menu behind the left menu's Settings row.
#pragma once

#include "contracts/app.h"

namespace vx::notifications {

// Offers the account page, the microphone settings and the interests.
void openSettingsMenu(App& app);

}  // namespace vx::notifications

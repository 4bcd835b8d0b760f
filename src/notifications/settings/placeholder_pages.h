// Two unfinished settings screens that nothing opens: a page of two empty buttons, and an account
// menu that leads to it. The settings hub is where the settings are.
#pragma once

#include "contracts/app.h"

namespace vx::notifications {

void settingPage(App& app);
void slideAccontSetting(App& app);

}  // namespace vx::notifications

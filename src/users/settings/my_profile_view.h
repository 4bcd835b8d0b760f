// The card that shows the signed-in user's own profile, read-only.
#pragma once

#include "contracts/app.h"

namespace vx::users {

// Slides the card up over the screen; the back key, its close button and a banner tap close it.
void showMyProfile(App& app);

}  // namespace vx::users

// The overlay where the signed-in user edits the own profile: badge and header pictures, name and
// bio, the connected accounts, and the way to the account page.
#pragma once

#include "contracts/app.h"

namespace vx::users {

inline constexpr int kMaxNameLength = 20;
inline constexpr int kMaxProfileLength = 160;

// Slides the overlay up over the screen. `onSaveStarted` runs when a save has passed its checks.
void createProfilePage(App& app, Action onSaveStarted = {});

}  // namespace vx::users

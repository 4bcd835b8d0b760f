// The picture that the user picks for a post: fitted to the screen and kept as the one picked
// picture of the temporary folder, which each pick replaces.
#pragma once

#include "contracts/app.h"
#include "platform/device.h"

namespace vx::recording {

// `done` runs only when the picture could be read and saved.
void pickPicture(App& app, const Lifetime& owner, MediaSource source, const Action& done);

}  // namespace vx::recording

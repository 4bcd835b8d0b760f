// A user's latest pictures side by side, and the tools for replying to one from the viewer.
#pragma once

#include <vector>

#include "contracts/app.h"

namespace vx::users {

inline constexpr double kPictureStripHeight = 180;

// The viewer and the reply tools go when `visit` ends.
Group newPictureStrip(App& app, const Group& parent, const std::vector<PostPtr>& pictures,
                      const Lifetime& visit);

}  // namespace vx::users

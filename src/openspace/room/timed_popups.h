// The two cards of a timed space. Each goes when `owner` ends.
#pragma once

#include "contracts/app.h"
#include "contracts/profile_record.h"
#include "ui/sheet.h"

namespace vx::openspace {

// Asks whether to leave the talk.
ui::Sheet showLeaveConfirmation(App& app, Lifetime owner, Action onLeave);

// Offers to follow the partner, while the room goes on around it.
ui::Sheet showFollowPopup(App& app, Lifetime owner, const ProfileRecord& partner, Action onFollow);

}  // namespace vx::openspace

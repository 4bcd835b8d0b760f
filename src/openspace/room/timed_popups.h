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

// Says that the space has ended, unless `notice` is on show already; its OK and the back key go
// back a page and empty the back stack. The timed room itself tells this by a toast.
void endedSpace(App& app, Lifetime owner, ui::Sheet& notice);
// Takes the notice away, and stays on the page.
void closeEndedPopup(const ui::Sheet& notice);

}  // namespace vx::openspace

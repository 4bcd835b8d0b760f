// The list of a group's members, one row each, from which a member's page opens.
#pragma once

#include "contracts/app.h"
#include "ui/sheet.h"

namespace vx::groupspace {

// Slides in from the right and loads the members once it is in place.
ui::Sheet showClosespaceMembers(App& app, Lifetime owner, SpaceId sid);

}  // namespace vx::groupspace

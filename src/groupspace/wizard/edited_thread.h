// The creation wizard: a sheet over the page on show that makes an open space or a group, and
// leads into it.
#pragma once

#include "contracts/app.h"
#include "groupspace/wizard/wizard.h"

namespace vx::groupspace {

// The values of `editThread` of the shared state.
inline constexpr auto kNewOpenSpace = "public";
inline constexpr auto kNewGroup = "private_first";

// Opens the wizard for what `editThread` names.
void createEditedThread(App& app);
// Fills the sheet that has just begun to slide up: the form of a new open space, or the member
// page of a new group.
void enterEditedTherad(App& app, const Wizard& wizard);

}  // namespace vx::groupspace

// The creation wizard: a sheet over the page on show that makes an open space or a group, and
// leads into it.
#pragma once

#include "contracts/app.h"
#include "groupspace/wizard/wizard.h"
#include "platform/events.h"

namespace vx::groupspace {

// The values of `editThread` of the shared state.
inline constexpr auto kNewOpenSpace = "public";
inline constexpr auto kNewGroup = "private_first";
// A new group with the whole form, the members chosen from a row of it.
inline constexpr auto kNewFullGroup = "private";

// What the open wizard lends to the callers of showMemberPage().
struct WizardHooks {
  Hook<> memberPage;
};

// Opens the wizard for what `editThread` names.
void createEditedThread(App& app);
// Fills the sheet that has just begun to slide up: the form of a new open space, or the member
// page of a new group.
void enterEditedTherad(App& app, const Wizard& wizard);
// Opens the open wizard's member page, or closes it when it is open. Without a wizard that has a
// member page, nothing happens.
void showMemberPage(App& app);

}  // namespace vx::groupspace

// The creation wizard: a sheet over the page on show that makes an open space or a group, and
// leads into it.
#pragma once

#include "contracts/app.h"

namespace vx::groupspace {

// The values of `editThread` of the shared state.
inline constexpr auto kNewOpenSpace = "public";
inline constexpr auto kNewGroup = "private_first";

// Opens the wizard for what `editThread` names.
void createEditedThread(App& app);

}  // namespace vx::groupspace

// The grid from which a space's theme is chosen.
#pragma once

#include "contracts/app.h"
#include "ui/sheet.h"

namespace vx::groupspace {

using ThemeListener = std::function<void(int id, const std::string& name)>;

// Fills `sheet`, and asks for the themes once it has slid in. A choice closes it. The answer is the
// scrolled content, whose top `above` units are left free for the caller, above the heading.
// Whatever arrives after the sheet has closed is dropped, so a new opening starts afresh.
Group showThemePage(App& app, const ui::Sheet& sheet, ThemeListener onChosen, double above = 0);

}  // namespace vx::groupspace

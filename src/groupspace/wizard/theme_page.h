// The grid from which a space's theme is chosen.
#pragma once

#include "contracts/app.h"
#include "ui/sheet.h"

namespace vx::groupspace {

using ThemeListener = std::function<void(int id, const std::string& name)>;

// Fills `sheet`, and asks for the themes once it has slid in. A choice closes it.
void showThemePage(App& app, const ui::Sheet& sheet, ThemeListener onChosen);

}  // namespace vx::groupspace

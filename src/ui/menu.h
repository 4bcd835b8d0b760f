// The action sheet at the bottom of the screen.
#pragma once

#include <string>
#include <vector>

#include "ui/palette.h"
#include "ui/sheet.h"

namespace vx::ui {

// Of a row that deletes or reports.
inline constexpr Color kWarningColor{197, 55, 48};

struct MenuItem {
  std::string str;
  double fontSize = 36;
  Color fontColor = kDarkGreen;
  bool close = true;  // closes the menu before the action runs
  Action action;      // a row without one is a caption
};

// Slides the rows up at once, with "Cancel" below them. The menu goes when `owner` ends.
// `onClose` runs whichever way it closes, before a row's action.
Sheet newMenu(App& app, Lifetime owner, std::vector<MenuItem> items, Action onClose = {});

}  // namespace vx::ui

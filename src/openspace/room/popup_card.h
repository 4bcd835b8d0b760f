// The card of a room's popups: it grows out of its centre as its sheet opens, and shrinks as the
// sheet closes.
#pragma once

#include "contracts/app.h"
#include "ui/sheet.h"

namespace vx::openspace {

inline constexpr double kCardGrowTime = 300;
inline constexpr double kCardSeedScale = 0.2;

// A new group of the sheet's, with the picture at its centre, which is its origin and lies at
// `center`. It grows to `scale`.
Group growCard(const ui::Sheet& sheet, const std::string& picture, Point center,
               const TransitionOptions& shrink, double scale = 1);

}  // namespace vx::openspace

// The app's colours and the measures that all pages share.
#pragma once

#include <string_view>

#include "contracts/vxconfig.h"
#include "platform/palette.h"

namespace vx::ui {

// Palette entry 1 to 18; any other number is white.
constexpr Color rgbFunction(int number) {
  return number >= 1 && number <= std::ssize(kPalette) ? kPalette[number - 1] : kWhite;
}

inline constexpr Color kGreen = rgbFunction(1);  // bars and primary actions
inline constexpr Color kDarkGreen{96, 158, 30};  // green text on white
inline constexpr Color kPaleGreen = rgbFunction(10);
inline constexpr Color kRed = rgbFunction(16);
inline constexpr Color kBlue = rgbFunction(8);
inline constexpr Color kYellow = rgbFunction(18);
inline constexpr Color kBackground = rgbFunction(12);  // behind white cards
inline constexpr Color kHairline = rgbFunction(3);
inline constexpr Color kTextColor = rgbFunction(6);
inline constexpr Color kSubTextColor = rgbFunction(11);
inline constexpr Color kToastColor = rgbFunction(15).withAlpha(235);

// The colours that the kit knows by name; any other name is white.
constexpr Color namedColor(std::string_view name) { return name == "vxGreen" ? kGreen : kWhite; }

inline constexpr double kTitleBarHeight = SH + 90;
inline constexpr double kTitleY = SH + 45;  // the middle of what stands in a title bar
inline constexpr double kCardRadius = 20;

}  // namespace vx::ui

// The app's colours and the measures that all pages share.
#pragma once

#include <array>

#include "contracts/vxconfig.h"
#include "platform/geometry.h"

namespace vx::ui {

// Palette entry 1 to 18; any other number is white.
constexpr Color rgbFunction(int number) {
  constexpr std::array<Color, 18> kPalette{{
      {152, 210, 77},
      {248, 248, 248},
      {230, 230, 230},
      {162, 162, 162},
      {204, 204, 204},
      {50, 50, 50},
      {155, 168, 170},
      {70, 135, 205},
      {142, 152, 142},
      {219, 237, 196},
      {128, 141, 141},
      {236, 240, 241},
      {186, 194, 197},
      {178, 187, 191},
      {47, 48, 51},
      {216, 40, 60},
      {239, 242, 241},
      {241, 195, 64},
  }};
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

inline constexpr double kTitleBarHeight = SH + 90;
inline constexpr double kTitleY = SH + 45;  // the middle of what stands in a title bar
inline constexpr double kCardRadius = 20;

}  // namespace vx::ui

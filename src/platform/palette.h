// The numbered colours, which the pictures and the UI kit share. Number 1 is the first.
#pragma once

#include <array>

#include "platform/geometry.h"

namespace vx {

inline constexpr std::array<Color, 18> kPalette{{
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

}  // namespace vx

// What an avatar looks like: drawings from server/art/avatar/ in their slots, and its colours.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

// How the app stacks a garment; the numbers are the wire's `clothType`.
enum class ClothType { none = 0, overLegs = 1, separate = 2, onePiece = 3 };

// The drawing server/art/avatar/<slot>/<drawing>.svg, as worn.
struct AvatarPart {
  std::string slot;
  std::string drawing;
  std::optional<Rgb> color = {};  // Replaces the drawing's own `currentColor`.
  ClothType clothType = ClothType::none;

  bool operator==(const AvatarPart&) const = default;
};

// A drawing in a colour; without a drawing, nothing is worn.
struct Piece {
  std::string_view drawing = {};
  std::optional<Rgb> color = {};
};

struct Look {
  Rgb hairColor = 0;
  Rgb skinColor = 0;
  std::vector<AvatarPart> parts;

  bool operator==(const Look&) const = default;
};

// The hand-picked look of the sample user with this index; they repeat after a dozen.
Look sampleLook(std::size_t index);

// A look put together from parts of the wardrobe that suit one another. One seed always gives the
// same look.
Look randomLook(std::uint32_t seed);

}  // namespace server

// The themes of spaces. Each is one drawing, from which its cell picture and thumbnail are cut.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "server/http/call.h"
#include "server/media/picture.h"

namespace server {

inline constexpr Cutout kRoomCutout{.size = {640, 1136}};
inline constexpr Cutout kCellCutout{.size = {618, 148}, .cornerRadius = 14};

struct Style {
  Id id = 0;
  // The drawing in art/rooms/.
  std::string_view drawing;
  std::string_view ja;
  std::string_view en;
};

std::span<const Style> allStyles();
// Refuses the request with "style not found".
const Style& requireStyle(Id id);

// The media path of its square thumbnail.
std::string thumbnailOf(const Style& style);

Json styleJson(const Call& call, const Style& style);

void seedStyles(const World& world);

}  // namespace server

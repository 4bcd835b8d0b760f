// Draws an avatar's parts record as layers, grouped into the limbs that the motions move.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "avatar/figure/avatar_records.h"
#include "platform/display/display.h"

namespace vx::avatar {

// Where the head picture's top-left corner lies in a figure's own coordinates.
inline constexpr double offsetX = 947;
inline constexpr double offsetY = 694;
inline constexpr Point kHeadCorner{offsetX, offsetY};
// The middle of the face, between the eyes and the mouth, in the same coordinates.
inline constexpr Point kFaceCenter = kHeadCorner + Point{487, 860};

struct FigureOptions {
  double scale = 0.5;  // a negative one mirrors
  Point center;
  bool avatarShadow = false;
};

// Handles into one drawn figure. Unmirrored, it looks to the left.
struct Figure {
  // The cloth type of separate garments, whose body stands behind the front leg.
  static constexpr int kSeparates = 2;

  // The picture last drawn in a slot; a dead handle when there is none.
  Image part(std::string_view slot) const;

  Group group;
  Group shadowGroup, backLegGroup, backArmGroup, bodyGroup, frontLegGroup, faceGroup, frontArmGroup;
  std::map<std::string, Image, std::less<>> avatarParts;
  std::vector<int> goodsTable;  // the ids of the front, face and head goods, in that order
  int type = kSeparates;
  std::string viewType;  // "setup" when the top is a one-piece garment
  Color hairColor = kDefaultHairColor;
  Color skinColor = kDefaultSkinColor;
};

// Draws the figure into `parent` and fades it in. A part whose file is missing is left out, but a
// record without eyes, nose or mouth gives no figure.
std::optional<Figure> drawFigure(const Group& parent, const AvatarPartsRecord& record,
                                 const FigureOptions& options);

}  // namespace vx::avatar

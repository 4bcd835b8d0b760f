// Users' round icons, and square pictures. Each is a group that shows a placeholder at once and
// the picture when it is there. `image_url` is a web address or a name in the temporary folder.
#pragma once

#include <optional>
#include <string>

#include "contracts/app.h"

namespace vx::ui {

// The usual icon, the large one of a user's page, and the one between them.
inline constexpr double kIconSize = 104;
inline constexpr double kLargeIconSize = 156;
inline constexpr double kMediumIconSize = 124;

struct CircleOptions {
  Group group;
  std::string image_url;
  Point position;              // of the top-left corner, which is the group's origin
  double size = kIconSize;     // the diameter, ring included
  bool notBackground = false;  // leaves out the white ring
  std::optional<SubIcon> sub_icon;
};

// The picture is cut to the circle, never stretched.
Group newCircle(App& app, const CircleOptions& options);

// A badge over an icon of the usual size, in a new group of `parent`.
Group newIcon(App& app, const SubIcon& icon, const Group& parent);

// Moves an avatar into a new group of `parent`: small, mirrored and cut to a round window that is
// centred on the group's origin. The avatar's reference point goes to the window's centre, so the
// caller chooses what shows by choosing that point.
inline constexpr double kAvatarIconSize = 96;  // the window's diameter
Group newImageAvatar(const Group& parent, const DisplayObject& avatar);

struct SquareOptions {
  Group group;
  std::string image_url;
  Point position;  // of the top-left corner, which is the group's origin
  double size = 100;
  bool rounded = true;
  Dir dir = Dir::temporary;
  std::string mask;  // a picture as large as the square that cuts it, in place of the corners
};

// The picture stretched to the square, and the picture's middle with its aspect kept.
Group newSquare(App& app, const SquareOptions& options);
Group newCenterSquare(App& app, const SquareOptions& options);

}  // namespace vx::ui

#include "ui/userimage.h"

#include <algorithm>

#include "core/downloads.h"
#include "ui/palette.h"
#include "ui/screen_helpers.h"

namespace vx::ui {
namespace {

constexpr double kCircleMaskSize = 104;
constexpr double kSquareMaskSize = 100;

// Has `arrange` lay the picture out once it is in `holder`, where it replaces the placeholder.
void fill(App& app, const Group& holder, const DisplayObject& placeholder, const std::string& url,
          Dir dir, std::function<void(const Image&)> arrange) {
  const auto show = [=](const std::string& name, Dir from) {
    const Image image = holder.newImage(name, from);
    if (!image) return;
    arrange(image);
    placeholder.removeSelf();
  };
  if (isWebAddress(url)) {
    app.get<core::Downloads>().checkDownload(
        holder.lifetime(), url, [show](const core::Download& file) { show(file.name, file.dir); });
  } else if (!url.empty()) {
    show(url, dir);
  }
}

Group newSquareOf(App& app, const SquareOptions& options, bool keepAspect) {
  const Rect frame{0, 0, options.size, options.size};
  const Group square = options.group.newContainer(frame).at(options.position);
  if (!options.mask.empty()) {
    square.setMask(options.mask, frame.center());
  } else if (options.rounded) {
    const bool large = options.size >= 2 * kSquareMaskSize;
    square.setMask(large ? "Images/Mask/square200.png" : "Images/Mask/square.png", frame.center(),
                   options.size / (large ? 2 * kSquareMaskSize : kSquareMaskSize));
  }
  fill(app, square, square.newRect(frame, rgbFunction(13)), options.image_url, options.dir,
       [frame, keepAspect](const Image& image) {
         if (!keepAspect) image.setSize(frame.size());
         vxscale(frame.size(), image.at(Anchor::center, frame.center()));
       });
  return square;
}

}  // namespace

Group newCircle(App& app, const CircleOptions& options) {
  const Group icon = options.group.newGroup().at(options.position);
  const Point center{options.size / 2, options.size / 2};
  const double side = options.notBackground ? options.size : options.size * 0.94;
  if (!options.notBackground) icon.newCircle(center, options.size / 2);

  const Rect window = Rect::around(center, {side, side});
  const Group picture = icon.newContainer(window);
  picture.setMask("Images/Mask/circle.png", center, side / kCircleMaskSize);
  const auto arrange = [window](const Image& image) {
    vxscale(window.size(), image.at(Anchor::center, window.center()));
  };
  const Image placeholder = picture.newImage("Images/image/no_userimage.png");
  arrange(placeholder);
  fill(app, picture, placeholder, options.image_url, Dir::temporary, arrange);

  if (options.sub_icon) newIcon(app, *options.sub_icon, icon).setScale(options.size / kIconSize);
  return icon;
}

Group newIcon(App& app, const SubIcon& icon, const Group& parent) {
  const Group holder = parent.newGroup();
  const double scale = std::clamp(icon.scale, 0.0, 10.0) * (icon.notBackground ? 0.9 : 1);
  const Point position = Point(icon.x, icon.y) + (icon.notBackground ? Point(10, 6) : Point());
  fill(app, holder, {}, icon.image, Dir::temporary,
       [=](const Image& image) { image.at(Anchor::topLeft, position).setScale(scale); });
  return holder;
}

Group newImageAvatar(const Group& parent, const DisplayObject& avatar) {
  constexpr double kScale = 0.3;
  // Clipped to the mask's square as well, so that the group's bounds are those of the picture.
  const Group window = parent.newContainer(Rect::around({}, {kAvatarIconSize, kAvatarIconSize}));
  window.insert(avatar);
  avatar.setScale(-kScale, kScale);
  avatar.setPosition({});
  window.setMask("Images/Mask/userpagePostPic.png");
  return window;
}

Group newSquare(App& app, const SquareOptions& options) { return newSquareOf(app, options, false); }

Group newCenterSquare(App& app, const SquareOptions& options) {
  return newSquareOf(app, options, true);
}

}  // namespace vx::ui

#include "users/page/picture_strip.h"

#include <algorithm>
#include <ranges>

#include "postcells/reply_tools.h"
#include "postcells/vx_voice.h"
#include "ui/btn.h"
#include "ui/screen_helpers.h"
#include "ui/userimage.h"

namespace vx::users {
namespace {

constexpr int kPictures = 3;
constexpr double kPictureSize = 156;
constexpr double kPictureStep = 170;
constexpr double kDragReach = 230;
void addDrag(const Group& band, const Group& strip) {
  band.onDrag(Axis::horizontal, [strip, start = 0.0](const TouchEvent& touch) mutable {
    if (touch.phase == TouchPhase::began) start = strip.x();
    strip.setX(std::clamp(start + touch.travel().x, -kDragReach, 0.0));
  });
}

}  // namespace

Group newPictureStrip(App& app, const Group& parent, const std::vector<PostPtr>& pictures,
                      const Lifetime& visit) {
  const Rect frame{0, 0, W, kPictureStripHeight};
  const Group band = parent.newContainer(frame);
  band.newRect(frame);
  const Group strip = band.newGroup();
  addDrag(band, strip);

  const Group tools = postcells::newReplyTools(app, visit);
  const postcells::LargePicOptions viewer{.controllerReply =
                                              [tools] {
                                                tools.toFront();
                                                tools.setVisible(true);
                                              },
                                          .endedAction = [tools] { tools.setVisible(false); }};
  Point position{28, kPictureStripHeight - kPictureSize - 4};
  for (const PostPtr& post : pictures | std::views::take(kPictures)) {
    ui::newCenterSquare(app, {.group = strip,
                              .image_url = postcells::pictureUrl(*post, false),
                              .position = position,
                              .size = kPictureSize})
        .named("strip picture")
        .onTap([&app, visit, post, viewer] {
          postcells::setComment_picture(app, visit, post, viewer);
        });
    position.x += kPictureStep;
  }
  return band;
}

}  // namespace vx::users

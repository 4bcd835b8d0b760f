#include "recording/picked_picture.h"

#include <algorithm>
#include <cmath>

#include "core/translations.h"
#include "platform/display/graphics.h"
#include "recording/post_option.h"
#include "ui/response_popup.h"

namespace vx::recording {
namespace {

constexpr double kScreenMargin = 10;

bool savePicture(App& app, const std::string& path) {
  const auto bitmap = app.graphics().loadImage(path);
  if (!bitmap) return false;
  const Size own = bitmap->size();
  const double scale =
      std::min((W - kScreenMargin) / own.width, (app.H - kScreenMargin) / own.height);
  const Rect frame{0, 0, std::max(1.0, std::round(own.width * scale)),
                   std::max(1.0, std::round(own.height * scale))};
  const Owned<Group> canvas = app.stage().newGroup();
  canvas.newRect(frame);  // a JPEG cannot be transparent
  canvas.newImage(bitmap).at(frame.center()).setSize(frame.size());
  return app.stage().save(canvas, kPictureFile, Dir::temporary);
}

}  // namespace

void pickPicture(App& app, const Lifetime& owner, MediaSource source, const Action& done) {
  app.device().pickMedia(owner, source, [&app, done](const std::optional<std::string>& path) {
    if (!path) return;
    if (!savePicture(app, *path)) {
      ui::toast(app, core::tr(app, "PictureUnreadable"));
    } else if (done) {
      done();
    }
  });
}

}  // namespace vx::recording

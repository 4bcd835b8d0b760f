#include "ui/photo_pick.h"

#include <algorithm>
#include <cmath>

#include "core/translations.h"
#include "platform/device.h"
#include "platform/display/graphics.h"
#include "platform/display/stage.h"
#include "ui/menu.h"

namespace vx::ui {
namespace {

// The album would otherwise freeze the menu half closed.
constexpr double kMenuCloseTime = 150;

}  // namespace

void choosePhoto(App& app, const Lifetime& owner,
                 std::function<void(const std::string& path)> onPicked) {
  const auto pick = [&app, owner, onPicked = std::move(onPicked)](MediaSource source) {
    return [&app, owner, onPicked, source] {
      app.timers().performWithDelay(owner, kMenuCloseTime, [&app, owner, onPicked, source] {
        app.device().pickMedia(owner, source, [onPicked](const std::optional<std::string>& path) {
          if (path) onPicked(*path);
        });
      });
    };
  };
  newMenu(app, owner,
          {{.str = core::tr(app, "TakePhoto"), .action = pick(MediaSource::camera)},
           {.str = core::tr(app, "ChooseFromAlbum"), .action = pick(MediaSource::photoLibrary)}});
}

bool saveFittedPicture(App& app, const std::string& path, Size box, const std::string& name) {
  const auto bitmap = app.graphics().loadImage(path);
  if (!bitmap) return false;
  const Size own = bitmap->size();
  const double scale = std::min(box.width / own.width, box.height / own.height);
  const Rect frame{0, 0, std::max(1.0, std::round(own.width * scale)),
                   std::max(1.0, std::round(own.height * scale))};
  const Owned<Group> canvas = app.stage().newGroup();
  canvas.newRect(frame);  // a JPEG cannot be transparent
  canvas.newImage(bitmap).at(frame.center()).setSize(frame.size());
  return app.stage().save(canvas, name, Dir::temporary);
}

}  // namespace vx::ui

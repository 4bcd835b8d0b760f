#include "recording/picked_picture.h"

#include "core/translations.h"
#include "recording/post_option.h"
#include "ui/photo_pick.h"
#include "ui/response_popup.h"

namespace vx::recording {
namespace {

constexpr double kScreenMargin = 10;

}  // namespace

void pickPicture(App& app, const Lifetime& owner, MediaSource source, const Action& done) {
  app.device().pickMedia(owner, source, [&app, done](const std::optional<std::string>& path) {
    if (!path) return;
    if (!ui::saveFittedPicture(app, *path, {W - kScreenMargin, app.H - kScreenMargin},
                               kPictureFile)) {
      ui::toast(app, core::tr(app, "PictureUnreadable"));
    } else if (done) {
      done();
    }
  });
}

}  // namespace vx::recording

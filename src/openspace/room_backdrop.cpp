#include "openspace/room_backdrop.h"

#include "core/downloads.h"
#include "ui/palette.h"
#include "ui/screen_helpers.h"

namespace vx::openspace {
namespace {

constexpr double kPostsPadding = 10;

}  // namespace

RoomBackdrop::RoomBackdrop(App& app, const Options& options) : app_(app) {
  const Group& group = options.group;
  const Image plain = group.newImage("Images/openspace/background.png").at(app.screen().center());
  plain.setSize(app.screen().size());
  plain.swallowInput();
  background_ = group.newContainer(app.screen());

  const auto scrolled = [onBottom = options.onBottom](const ScrollEvent& event) {
    if (event.phase == ScrollEvent::Phase::endLimit && onBottom) onBottom();
  };
  posts_ = ScrollView(group, {.frame = {0, options.postsTop, W,
                                        app.H - options.postsTop - options.postsBottomMargin},
                              .startPadding = kPostsPadding,
                              .endPadding = kPostsPadding,
                              .listener = scrolled});
}

Group RoomBackdrop::newBackground(double alpha) const {
  background_.removeChildren();
  return background_.newGroup().faded(alpha);
}

void RoomBackdrop::showOwnPicture(const Group& layer, const std::string& url, Action shown) const {
  const Rect body(0, ui::kTitleBarHeight, W, app_.H - ui::kTitleBarHeight);
  app_.get<core::Downloads>().checkDownload(
      layer.lifetime(), url, [layer, body, shown = std::move(shown)](const core::Download& file) {
        if (!file.ok) return;
        const Image picture = layer.newImage(file.name, file.dir).named("ownBackground");
        ui::vxscale(body.size(), picture);
        picture.place(Anchor::topCenter, body.at(Anchor::topCenter));
        if (shown) shown();
      });
}

}  // namespace vx::openspace

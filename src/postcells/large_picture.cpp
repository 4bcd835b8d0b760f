#include "postcells/large_picture.h"

#include "postcells/cells/cell_parts.h"
#include "postcells/cells/controls.h"
#include "postcells/cells/voice_controls.h"
#include "postcells/set_comment.h"
#include "ui/loading.h"
#include "ui/screen_helpers.h"
#include "ui/sheet.h"

namespace vx::postcells {
namespace {

constexpr double kBarHeight = 80;
constexpr double kPanelRise = 160;
constexpr double kPictureFadeTime = 180;

void addPlayPanel(const CellState& cell, const Group& viewer) {
  const Point center(W / 2, cell.app.H - kPanelRise);
  viewer.newImage("Images/background/largePicturePlayBack.png").at(center).swallowInput();
  cell.voice->inViewer = addVoiceControls(cell, viewer, center, PlayButton::viewer);
}

}  // namespace

std::string pictureUrl(const PostRecord& post, bool large) {
  const std::string& url = post.type == PostType::pictureWithVoice ? post.sub_status : post.status;
  return large ? largePictureUrl(url) : url;
}

void addLargePicture(App& app, const Group& viewer, const PostRecord& post, Rect frame,
                     bool cover) {
  const Group holder = viewer.newGroup();
  // Taps pass through it, so that a slow download never shuts the user in.
  const Group loading =
      ui::loadingModal(app, {.group = holder, .passTouches = true, .name = "largePicture"});
  addRemoteImage(
      app, holder, pictureUrl(post, true), [&app, loading, frame, cover](const Image& picture) {
        loading.removeSelf();
        if (!picture) return;
        cover ? ui::vxscale(frame.size(), picture) : ui::scaleToFit(frame.size(), picture);
        picture.at(frame.center()).named("largePicture").faded(0);
        picture.transitionTo({.time = kPictureFadeTime, .alpha = 1});
        ui::pinchAndMove(app, picture);
      });
}

void showLargePic(App& app, Lifetime owner, const PostPtr& post, const LargePicOptions& options) {
  const CellPtr cell = newCellState(app, {}, post);
  cell->owner = owner;
  if (options.controllerReply) {
    // A guest gets no reply box, so nothing would take the tools away again.
    cell->replyBtn = owner.guard([&app, show = options.controllerReply] {
      if (app.userInfoData.registered()) show();
    });
  }
  if (options.endedAction) cell->replyClosed = owner.guard(options.endedAction);
  cell->writesCounts = options.writesCounts;
  cell->ownRequests = cell->quiet = options.ownRequests;
  if (post->type == PostType::pictureWithVoice) addVoice(*cell);
  showLargePic(cell, options.wholeScreen);
}

void showLargePic(const CellPtr& cell, bool wholeScreen) {
  App& app = cell->app;
  const ui::Sheet sheet(app, {.owner = cell->owner,
                              .filter = Color::grey(0, 220),
                              .closeOnFilter = true,
                              .holdNotices = false,
                              .closeOnBanner = true,
                              // The voice stops while the viewer is still there, so that its end
                              // is the viewer's; a reply's voice plays on behind it.
                              .onFaded = cell->player && !cell->isReply
                                             ? Action([player = cell->player] { player->stop(); })
                                             : Action()});
  const Group viewer = sheet.group();
  if (!viewer) return;
  sheet.lifetime().onEnd([&app] { app.stage().setMultitouch(false); });
  // Deleting the post from its menu closes the viewer too.
  if (!cell->ownRequests) {
    app.get<SetComment>().deleteActionEnd.set(sheet.lifetime(), sheet.closer());
  }
  const Rect frame =
      wholeScreen ? app.screen() : Rect{0, cell->isReply ? 0 : SH, W, app.H - kBarHeight - SH};
  addLargePicture(app, viewer, *cell->post, frame);
  if (cell->player) addPlayPanel(*cell, viewer);
  const Rect bar(0, app.H - kBarHeight, W, kBarHeight);
  ui::createBlackFilter(viewer, bar, kBlack);
  addViewerBar(cell, viewer, bar.center().y, sheet.closer());
}

}  // namespace vx::postcells

#include "openspace/room/openspace_view.h"

#include "contracts/styles.h"
#include "core/downloads.h"
#include "core/services.h"
#include "openspace/posting_tools.h"
#include "recording/post_comment.h"
#include "recording/posting_bar.h"
#include "ui/btn.h"
#include "ui/loading.h"
#include "ui/screen_helpers.h"

namespace vx::openspace {
namespace {

constexpr Point kBackCenter{52, SH + 14};
constexpr Size kBackHitSize{90, 90};
// High enough for a picture's bubble with an answered stamp beneath it.
constexpr Rect kStrip{0, SH + 56, W, 590};
constexpr Point kMenuInset{238, 122};  // of its top-left corner, from the screen's bottom right
constexpr Size kKnockHitSize{95, 99};  // over the knock half of the menu
constexpr double kPictureFadeTime = 500;

// Removes the backgrounds that lie behind `layer`.
void keepOnly(const DisplayObject& layer) {
  for (const DisplayObject& other : layer.parent().children()) {
    if (other == layer) return;
    other.removeSelf();
  }
}

}  // namespace

OpenspaceView::OpenspaceView(App& app, const Options& options) : app_(app), group_(options.group) {
  // The plain room stays underneath, for the time that a background takes to arrive.
  const Image plain = group_.newImage("Images/tutorial/tuto_bg2.png").at(app.screen().center());
  ui::vxscale(app.screen().size(), plain);
  plain.swallowInput();
  background_ = group_.newContainer(app.screen());

  const Group floor = group_.newGroup();
  field = floor.attach<Field>(app, floor);

  const Point menuCorner = Point(W, app.H) - kMenuInset;
  // Every room has the clock; only a timed one shows it and lets it run.
  const RoomParams& params = options.params;
  const Group clock = group_.newGroup().at(menuCorner);
  watch = clock.attach<Watch>(app, clock, params.limit_time, params.create_date);
  clock.setVisible(params.isTimed());
  if (!params.isTimed()) addMenu(menuCorner, options.onKnock, options.onDetail);

  const Group row = group_.newGroup();
  strip = row.attach<CommentStrip>(app, row, kStrip, [this] { dispatchEvent({}); });
  ui::newPushImage(app, {.group = group_,
                         .image = "Images/backBtn.png",
                         .focus = kBackCenter,
                         .filter = Rect::around(kBackCenter, kBackHitSize),
                         .action = options.onBack});
  const PostingFilters filters = addPostingTools(app, group_);
  app.G.filter_openspace_reply = filters.reply;
  app.G.filter_openspace_setVoice = filters.setVoice;
  addPostingBar();
  loading_ = ui::loadingModal(app, {.group = group_, .passTouches = true, .name = "openspace"});
}

void OpenspaceView::settingData(const OpenSpaceRecord& record) {
  if (!record.type) return;
  if (record.type == OpenSpaceRecord::kOwnPicture) return showOwnPicture(record.bgi);
  const Group style = app_.get<contracts::Styles>().styleShow(background_, *record.type);
  style.setY(app_.H - style.height());
  keepOnly(style);
}

void OpenspaceView::showOwnPicture(const std::string& url) const {
  const Group layer = background_.newGroup();
  app_.get<core::Downloads>().checkDownload(
      layer.lifetime(), url, [layer, screen = app_.screen()](const core::Download& file) {
        const Image picture = layer.newImage(file.name, file.dir).named("ownBackground");
        ui::vxscale(screen.size(), picture);
        picture.at(Anchor::bottomCenter, screen.at(Anchor::bottomCenter)).faded(0);
        picture.transitionTo(
            {.time = kPictureFadeTime, .alpha = 1, .onComplete = [layer] { keepOnly(layer); }});
      });
}

void OpenspaceView::addMenu(Point position, Action onKnock, Action onDetail) const {
  const Rect menu =
      group_.newImage("Images/openspace/menu.png").at(Anchor::topLeft, position).bounds();
  const Rect half(menu.x, menu.y, menu.width / 2, menu.height);
  group_.newHitArea(Rect::around(half.center(), kKnockHitSize))
      .named("knock")
      .onTap(std::move(onKnock));
  group_.newHitArea({half.right(), half.y, half.width, half.height})
      .named("detail")
      .onTap([this, onDetail = std::move(onDetail)] {
        app_.get<core::Analytics>().logEvent("detailIconTap");
        onDetail();
      });
}

void OpenspaceView::addPostingBar() const {
  using recording::PostCommentEvent;
  const recording::PostingBar bar(app_, group_);
  app_.runtime().addEventListener<PostCommentEvent>(
      bar.lifetime(), [bar](const PostCommentEvent& event) {
        event.phase == PostCommentEvent::Phase::started ? bar.show() : bar.close();
      });
}

}  // namespace vx::openspace

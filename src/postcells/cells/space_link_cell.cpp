// A link to an open space, which a tap on the bubble enters.
#include <algorithm>

#include "core/library.h"
#include "core/scene_library.h"
#include "core/translations.h"
#include "postcells/cells/cell_parts.h"
#include "postcells/cells/cells.h"
#include "postcells/cells/controls.h"
#include "postcells/page_rule.h"
#include "ui/palette.h"

namespace vx::postcells {
namespace {

constexpr double kEnterDelay = 100;
constexpr auto kOlderRoom = "tweet";
constexpr double kOlderRoomTime = 320;
constexpr double kReplyExtraHeight = 30;
constexpr double kTitleY = 48;
constexpr double kBandHeight = 70;

struct LinkLayout {
  const char* bubble;
  const char* ownBubble;
  double titleX;
  double titleWidth;
  double titleSize;
  double bandWidth;
};

constexpr LinkLayout kNormal{"Images/background/messageOpenspaceBack1.png",
                             "Images/background/messageOpenspaceBack2.png",
                             104,
                             240,
                             22,
                             200};
constexpr LinkLayout kWide{
    "Images/background/messageOpenspaceLongBack.png", nullptr, 104, 400, 22, 400};
constexpr LinkLayout kReply{"Images/background/replyNormalBack.png", nullptr, 100, 180, 18, 200};

void enterSpace(const CellState& cell) {
  App& app = cell.app;
  const PostRecord& post = *cell.post;
  const auto sid = Json(post.status).id<SpaceId>();
  if (!sid) return;
  app.G.openspace_id = sid;
  // A reply thread leads into the older room, which shows the space as a column of posts.
  const char* scene = cell.isReply ? kOlderRoom : "Controller.openspace";
  const double time = cell.isReply ? kOlderRoomTime : sceneTimer[0];
  Json params = Json::object({{cell.isReply ? "space_id" : "sid", post.status}});
  if (!cell.isReply && !post.space_pastlog_date.empty()) params = params.with("type", "pastSpace");
  app.timers().performWithDelay(cell.owner, kEnterDelay, [&app, scene, params, time] {
    if (app.scenes().isChanging()) return;  // a double tap enters once
    app.get<core::SceneLibrary>().gotoScene(scene, params, Effect::slideLeft, time);
  });
}

Bubble build(const CellPtr& cell, const LinkLayout& layout, Controls controls) {
  App& app = cell->app;
  const Bubble bubble = addBubble(*cell, layout.bubble, layout.ownBubble);
  const auto [width, height] = bubble.size;
  bubble.body.onTap([cell] { enterSpace(*cell); });
  bubble.body.newImage("Images/icon/doorIcon.png")
      .at(Anchor::centerLeft, {kBubblePadding, height / 2});
  // In a reply thread the date and the name of a link are a lighter grey.
  addHeader(*cell, bubble.body, layout.titleX, width - (isOwn(app, *cell->post) ? 20 : 10), W,
            cell->isReply ? Color::grey(150) : Color::grey(110));

  const std::string title =
      core::textTruncate(app, cell->post->space_name, "...", layout.titleWidth, layout.titleSize);
  const Text titleText = bubble.body
                             .newText({.text = title.empty() ? core::tr(app, "Space") : title,
                                       .size = layout.titleSize,
                                       .color = ui::kTextColor})
                             .at(Anchor::centerLeft, {layout.titleX, kTitleY + (height - 110) / 3});

  // A tap that just misses a control must not lead out of the page.
  const double bandTop = std::max(height - kBandHeight, titleText.bounds().bottom());
  bubble.body.newHitArea({width - layout.bandWidth, bandTop, layout.bandWidth, height - bandTop})
      .swallowInput();
  const double controlsY = std::max(height - 44, bandTop + 16);
  addControlRow(cell, bubble.body, controls, {width - 8, controlsY});
  return bubble;
}

}  // namespace

PostCell t_openspace(const CellPtr& cell) {
  if (cell->wide) cell->post->width_type = "long";
  cell->post->username = cell->post->user_name;
  const Bubble bubble = build(cell, cell->wide ? kWide : kNormal, spaceLinkControls(*cell));
  return finishCell(
      *cell, bubble.top + bubble.size.height + (cell->post->reply_to ? kReplyExtraHeight : 0));
}

PostCell replace_openspace(const CellPtr& cell) {
  cell->post->username = cell->post->user_name;
  return finishCell(*cell, build(cell, kReply, replyControls(*cell)));
}

}  // namespace vx::postcells

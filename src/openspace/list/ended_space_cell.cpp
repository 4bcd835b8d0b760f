#include "openspace/list/ended_space_cell.h"

#include "core/library.h"
#include "openspace/list/space_cell.h"
#include "openspace/openspace_cache.h"
#include "openspace/room/room_scene.h"
#include "ui/palette.h"

namespace vx::openspace {
namespace {

constexpr double kTapHeight = 148;
constexpr double kTitleX = 50;
constexpr double kTitleWidth = 432;
constexpr double kCountsY = 120;
constexpr double kEnterDelay = 100;
constexpr Color kBand = Color::grey(254);
constexpr Color kSeparator = Color::grey(217);

// The running number of the cells made in this run.
struct EndedCellsMade {
  int count = 0;
};

// A count beside its icon, from `x`; answers the text.
Text addCount(const Group& cell, const char* icon, int count, double x) {
  const Image image = cell.newImage(icon).at(Anchor::centerLeft, {x, kCountsY});
  return cell.newText({std::to_string(count), 22, ui::rgbFunction(7)})
      .at(Anchor::centerLeft, {image.bounds().right() + 8, kCountsY});
}

}  // namespace

void enterEndedSpace(App& app, const OpenSpaceRecord& record) {
  app.G.openspace_id = record.sid;
  app.get<OpenspaceCache>().data[record.sid] = record;
  app.timers().performWithDelay(app.lifetime(), kEnterDelay, [&app, sid = record.sid] {
    enterRoom(app, {.sid = sid, .pastSpace = true}, Effect::fromRight, sceneTimer[0]);
  });
}

EndedSpaceCell createCtrlCell::create(App& app, const Group& parent,
                                      const OpenSpaceRecord& record) {
  EndedSpaceCell cell{.group = parent.newGroup(), .cellID = ++app.get<EndedCellsMade>().count};
  cell.group.newRect({0, 0, W, kEndedCellHeight}, kBand);
  cell.space = cell.group.newGroup();
  cell.space.newHitArea({0, 0, W, kTapHeight}).onTap([&app, record] {
    enterEndedSpace(app, record);
  });
  cell.group.newRect({20, kEndedCellHeight - 4, W - 40, 2}, kSeparator);
  addCellTitle(app, cell.group, record.title, kTitleWidth, kTitleX);
  cell.pvNum = addCount(cell.group, "Images/icon/pvIcon.png", record.pv_count, kTitleX);
  cell.commentNum = addCount(cell.group, "Images/icon/commentIcon.png", record.comment_count,
                             cell.pvNum.bounds().right() + 30);
  return cell;
}

}  // namespace vx::openspace

// A stamp with its sound. It has no bubble and no controls: a tap on it opens the menu.
#include "postcells/cells/cell_parts.h"
#include "postcells/cells/cells.h"
#include "postcells/cells/voice_controls.h"
#include "ui/screen_helpers.h"

namespace vx::postcells {
namespace {

constexpr double kStampSize = 204;
constexpr double kReplyScale = 0.78;
constexpr double kPlayLift = 30;
constexpr double kPlayGap = 42;

struct StampLayout {
  double height;
  double stampX;  // of its centre
  double stampSize;
  double right;  // where the header ends
};

// No bubble lies behind this header, and a room's picture may have any colour.
void addHeaderOnPlate(const CellState& cell, double right) {
  const Group header = cell.group.newGroup();
  addHeader(cell, header, right - 320, right);
  const Rect text = header.bounds();
  header
      .newRoundedRect(Rect::around(text.center(), {text.width + 24, 30}), 15, kWhite.withAlpha(215))
      .toBack();
}

PostCell build(const CellPtr& cell, const StampLayout& layout) {
  addHeaderOnPlate(*cell, layout.right - kBubblePadding);
  addIcon(*cell, layout.height / 2);

  const Point center(layout.stampX, kHeaderHeight + 2 + layout.stampSize / 2);
  const Size size(layout.stampSize, layout.stampSize);
  addRemoteImage(cell->app, cell->group.newGroup(), cell->post->sub_status,
                 [cell, center, size](const Image& stamp) {
                   if (!stamp) return;
                   ui::scaleToFit(size, stamp);
                   stamp.at(center).named("stamp").onTap([cell] { tapMenu(cell, From::cell); });
                 });

  addVoice(*cell);
  const Point play(center.x + size.width / 2 + kPlayGap, layout.height / 2 - kPlayLift);
  cell->voice->inCell = addVoiceControls(*cell, cell->group, play, PlayButton::stamp);
  return finishCell(*cell, layout.height);
}

}  // namespace

PostCell t_stamp(const CellPtr& cell) {
  StampLayout layout{.height = 245, .stampX = 230, .stampSize = kStampSize, .right = kCellWidth};
  if (cell->wide) {
    layout.stampX = 290;
    layout.right = W - 12;
  } else if (isOwnSide(*cell)) {
    layout.stampX = 160;
  }
  return build(cell, layout);
}

PostCell reply_stamp(const CellPtr& cell) {
  return build(
      cell,
      {.height = 195, .stampX = 230, .stampSize = kStampSize * kReplyScale, .right = kCellWidth});
}

}  // namespace vx::postcells

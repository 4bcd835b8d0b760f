// A picture in a speech bubble, with or without a voice. A tap on it opens the large viewer.
#include "postcells/cells/cell_parts.h"
#include "postcells/cells/cells.h"
#include "postcells/cells/controls.h"
#include "postcells/cells/voice_controls.h"
#include "postcells/large_picture.h"

namespace vx::postcells {
namespace {

constexpr double kFadeTime = 400;
constexpr double kControlsDrop = 34;  // from the picture's lower edge
constexpr Size kPanelTouchArea{145, 120};

struct PictureLayout {
  const char* mask;
  Size window;  // the mask's size
  bool square = false;
};

constexpr PictureLayout kNormal{"Images/Mask/timelinePictureMask.png", {295, 214}, true};
constexpr PictureLayout kWide{"Images/Mask/timelinePictureLongMask.png", {500, 258}};
constexpr PictureLayout kReply{"Images/Mask/replyPic.png", {244, 174}};

const char* bubbleImage(const CellState& cell) {
  if (cell.wide) {
    return cell.post->tags ? "Images/background/messagePictureLongBackAddTag1.png"
                           : "Images/background/messagePictureLongBack.png";
  }
  return cell.post->tags ? "Images/background/messagePictureBackAddTag1.png"
                         : "Images/background/messagePictureBack1.png";
}

// Answers the window through which the picture shows.
Rect addPicture(const CellPtr& cell, const Bubble& bubble, const PictureLayout& layout) {
  const Rect window((bubble.size.width - layout.window.width) / 2, kHeaderHeight,
                    layout.window.width, layout.window.height);
  const Group holder = bubble.body.newGroup().at(window.center());
  holder.setMask(layout.mask);
  addRemoteImage(cell->app, holder, pictureUrl(*cell->post, cell->wide),
                 [cell, layout](const Image& picture) {
                   if (!picture) return;
                   const double width = layout.window.width;
                   const double aspect = layout.square ? 1 : picture.height() / picture.width();
                   picture.setSize({width, width * aspect});
                   picture.at({}).named("picture").faded(0).onTap([cell] { showLargePic(cell); });
                   picture.transitionTo({.time = kFadeTime, .alpha = 1});
                 });
  return window;
}

// In the wide bubble the panel lies below the picture; in the others, over its corner.
void addPlayPanel(CellState& cell, const Group& body, const Rect& window) {
  if (cell.post->type != PostType::pictureWithVoice) return;
  const PlayButton look = cell.wide ? PlayButton::wide : PlayButton::normal;
  const Point center = Point(window.x + playButtonWidth(look) / 2, window.bottom()) +
                       (cell.wide ? Point(6, 39) : Point(4, -36));
  body.newHitArea(Rect::around(center, kPanelTouchArea)).swallowInput();
  tintAsBubble(cell, body.newImage(cell.wide ? "Images/background/messagePicturePlayBack2.png"
                                             : "Images/background/messagePicturePlayBack1.png")
                         .at(center));
  addVoice(cell);
  cell.voice->inCell = addVoiceControls(cell, body, center, look);
}

}  // namespace

PostCell t_picture(const CellPtr& cell) {
  cell->writesRecord = false;
  cell->post->precise_time = roundDuration(*cell->post);
  const char* ownImage = nullptr;
  if (!cell->wide) {
    ownImage = cell->post->tags ? "Images/background/messagePictureBackAddTag2.png"
                                : "Images/background/messagePictureBack2.png";
  }
  const Bubble bubble = addBubble(*cell, bubbleImage(*cell), ownImage);
  const Rect window = addPicture(cell, bubble, cell->wide ? kWide : kNormal);
  addHeader(*cell, bubble.body, kBubblePadding, bubble.size.width - kBubblePadding);
  addPlayPanel(*cell, bubble.body, window);
  addControlRow(cell, bubble.body, pictureControls(*cell),
                {bubble.size.width - 8, window.bottom() + kControlsDrop});
  addTagRow(*cell, bubble.body, bubble.size.height - 22);
  return finishCell(*cell, bubble);
}

PostCell reply_picture(const CellPtr& cell) {
  roundDuration(*cell->post);
  const Bubble bubble = addBubble(*cell, "Images/background/replyPicBack.png");
  const Rect window = addPicture(cell, bubble, kReply);
  addHeader(*cell, bubble.body, kBubblePadding, bubble.size.width - kBubblePadding, 190);
  addPlayPanel(*cell, bubble.body, window);
  return finishCell(*cell, bubble);
}

}  // namespace vx::postcells

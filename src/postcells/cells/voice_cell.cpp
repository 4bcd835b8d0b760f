// A voice in a speech bubble.
#include <cmath>

#include "postcells/cells/cell_parts.h"
#include "postcells/cells/cells.h"
#include "postcells/cells/controls.h"
#include "postcells/cells/voice_controls.h"
#include "postcells/page_rule.h"

namespace vx::postcells {
namespace {

constexpr double kControlsY = 58;
constexpr double kTagRowY = 118;
constexpr double kTagRowLift = 18;
constexpr double kWaveGap = 16;

const char* bubbleImage(const CellState& cell) {
  if (cell.wide) {
    return cell.post->tags ? "Images/background/messageNormalLongAddTag.png"
                           : "Images/background/messageNormalLongBack.png";
  }
  return cell.post->tags ? "Images/background/messageNormalAddTag.png"
                         : "Images/background/messageNormalBack.png";
}

// Fills the room that the controls leave with as much of the sound wave as fits.
void addWave(const Group& body, double left, double right) {
  constexpr double kBarPitch = 10;  // of the picture's bars, so that none is cut in half
  constexpr double kShortest = 60;
  const double width = std::floor((right - left) / kBarPitch) * kBarPitch;
  if (width < kShortest) return;
  body.newContainer({left, 0, width, 2 * kControlsY})
      .newImage("Images/background/voiceWave.png")
      .at(Anchor::centerLeft, {left, kControlsY});
}

void fillBubble(const CellPtr& cell, const Bubble& bubble, Controls controls, double playY,
                double nameWidth) {
  const PlayButton look = cell->wide ? PlayButton::wide : PlayButton::normal;
  const double playWidth = playButtonWidth(look);
  const double playEnd = kBubblePadding + playWidth;
  addVoice(*cell);
  cell->voice->inCell = addVoiceControls(*cell, bubble.body, {playEnd - playWidth / 2, playY}, look,
                                         cell->isReply || pageOnShow(cell->app) != Page::tutorial);
  const std::string name =
      addHeader(*cell, bubble.body, playEnd, bubble.size.width - kBubblePadding, nameWidth);
  if (!cell->isReply) cell->post->username = name;
  const double controlsStart =
      addControlRow(cell, bubble.body, controls, {bubble.size.width - 8, kControlsY});
  addWave(bubble.body, playEnd + kWaveGap, controlsStart);
}

}  // namespace

PostCell t_normal(const CellPtr& cell) {
  PostRecord& post = *cell->post;
  post.precise_time = roundDuration(post);
  if (cell->wide) post.width_type = "long";
  const bool ownWithTags = !cell->wide && cell->post->tags;
  const Bubble bubble =
      addBubble(*cell, bubbleImage(*cell),
                ownWithTags ? "Images/background/messageNormalAddTag2.png" : nullptr);
  const double playY = bubble.size.height / 2 - (hasTagRow(*cell->post) ? kTagRowLift : 0);
  fillBubble(cell, bubble, voiceControls(*cell), playY, cell->wide ? 280 : 98);
  addTagRow(*cell, bubble.body, kTagRowY);
  return finishCell(*cell, bubble);
}

PostCell reply_normal(const CellPtr& cell) {
  // A reply counts down from its rounded length.
  PostRecord& post = *cell->post;
  roundDuration(post);
  post.precise_time = post.duration;
  const Bubble bubble = addBubble(*cell, "Images/background/replyNormalBack.png");
  fillBubble(cell, bubble, replyControls(*cell), bubble.size.height / 2, 0);
  return finishCell(*cell, bubble);
}

}  // namespace vx::postcells

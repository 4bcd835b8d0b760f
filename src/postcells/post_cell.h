// What a list gets for one post.
#pragma once

#include "contracts/ids.h"
#include "platform/display/display.h"
#include "postcells/cell_player.h"

namespace vx::postcells {

// A normal cell is 470 wide. A long one ("long") spans the screen, margins included: put it at x 0.
enum class WidthType { normal, wide };

struct CellOptions {
  WidthType widthType = WidthType::normal;
  // Runs before the reply box opens (not in a group space) and again when it closes, as long as
  // the cell's parent is there.
  Action replyBtn;
};

struct PostCell {
  Group group;           // drawn from its origin at the top left; the caller places it
  double height = 0;     // what the list reserves for it
  CellPlayerPtr player;  // null for a post without sound
  PostId id;             // `tweet_id`, else `cid`

  // Removes the display only: a voice that plays goes on.
  void refresh() const { group.removeSelf(); }
};

}  // namespace vx::postcells

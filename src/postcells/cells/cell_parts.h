// The pieces that all kinds of cell are put together from.
#pragma once

#include <string>

#include "postcells/cells/cell_state.h"
#include "postcells/post_cell.h"

namespace vx::postcells {

inline constexpr double kCellWidth = 470;
inline constexpr double kBubblePadding = 14;
inline constexpr double kHeaderHeight = 34;

// A cell's speech bubble, with the poster's icon beside its tail.
struct Bubble {
  Group body;  // its origin is the top-left corner of the bubble without its tail
  Image image;
  Size size;
  double top = 0;  // the room that the revoice banner takes above it
};

// Whether the cell is drawn on the user's own side, with its icon at the right.
bool isOwnSide(const CellState& cell);

// Draws the revoice banner if there is one, the icon and the bubble. A bubble on the user's own
// side is `ownImage` when given, else `image`, turned round.
Bubble addBubble(const CellState& cell, const std::string& image, const char* ownImage = nullptr);
void tintAsBubble(const CellState& cell, const Image& image);
// The poster's icon, at its side of the cell.
void addIcon(const CellState& cell, double centerY);

// The name and the date, ending at `right`. The name is cut so that it stays right of `left`, and
// to at most `nameWidth`; at 0 it is left out. Answers the name as shown.
std::string addHeader(const CellState& cell, const Group& body, double left, double right,
                      double nameWidth = W, Color color = Color::grey(110));

bool hasTagRow(const PostRecord& post);
void addTagRow(const CellState& cell, const Group& body, double centerY);

// Downloads a picture and draws it into `holder`, if that is still there by then. `arrange` gets
// an empty handle when the picture cannot be had.
void addRemoteImage(App& app, const Group& holder, const std::string& url,
                    std::function<void(const Image&)> arrange);

// Adds the hit area. A cell with a bubble is as high as that and its banner.
PostCell finishCell(const CellState& cell, double height);
inline PostCell finishCell(const CellState& cell, const Bubble& bubble) {
  return finishCell(cell, bubble.top + bubble.size.height);
}

}  // namespace vx::postcells

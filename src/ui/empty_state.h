// What a list shows in place of its rows when it has none, and how a short page ends.
#pragma once

#include <optional>
#include <string>

#include "contracts/app.h"

namespace vx::ui {

struct EmptyStateOptions {
  Group group;
  Point position;  // of the centre
  std::string image;
  std::string title;
  std::string message;
  // The looks of the two texts, for pages that give their own.
  double titleSize = 36;
  std::optional<Color> titleColor;  // dark green by default
  double messageSize = 28;
  std::optional<Color> messageColor;  // the grey of secondary text by default
  double width = W - 100;             // of the texts' boxes
};

// A picture above a title and a line of explanation, each of which may be left out.
Group newEmptyState(const EmptyStateOptions& options);

// A page whose rows end high on the screen ends on a line or two of what it is for, in small grey
// type, so that the field below reads as the page's end. `top` is the bottom of the last row; a
// list ends on a note centred under it, a form on one at its left.
Text newEndingNote(const Group& group, double top, const std::string& text,
                   Align align = Align::left);

}  // namespace vx::ui

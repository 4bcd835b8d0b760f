// What earlier folders ask of the timeline and its post cards.
#pragma once

#include <string>

#include "contracts/ids.h"
#include "contracts/not_built_yet.h"
#include "platform/display/display.h"
#include "platform/events.h"

namespace vx::contracts {

class Timeline {
 public:
  static constexpr double kCommentRowHeight = 90;

  virtual ~Timeline() = default;

  virtual void stopAllCard() { notBuiltYet("post cards"); }

  // Draws the row that shows a post's comment, as wide as the screen and with its top at `y`.
  // A tap opens the comment editor, and `hundler` gets the text after every edit.
  virtual Group newCommentRow(const Group& parent, double /*y*/,
                              std::function<void(const std::string& comment)> /*hundler*/) {
    notBuiltYet("comment editor");
    return parent.newGroup();
  }

  // Held while something covers the cards, so that none starts by itself.
  Holds scrollControllerPause;
};

}  // namespace vx::contracts

// What earlier folders ask of the post cells.
#pragma once

#include "contracts/ids.h"
#include "platform/display/display.h"

namespace vx::contracts {

class Postcells {
 public:
  virtual ~Postcells() = default;

  // Stops every cell voice, and nothing plays on by itself.
  virtual void playStop() = 0;
  // Closes the reply box and hides the page's reply filter.
  virtual void replyRemove(bool atOnce) = 0;
  // The open reply box, if there is one.
  virtual Group replyGroup() = 0;
  virtual void cancelBtnVisible(bool visible) = 0;

  // For a timeline post's buttons that stand outside any cell.
  virtual void setLiked(PostId mid, bool liked) = 0;
  virtual void setRevoiced(PostId mid, bool revoiced) = 0;
};

}  // namespace vx::contracts

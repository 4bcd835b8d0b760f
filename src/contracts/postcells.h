// What earlier folders ask of the post cells.
#pragma once

#include "contracts/ids.h"
#include "contracts/post_record.h"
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

  // A cell of normal width for a post that is not on the server's lists, such as one just made on
  // this device. Its controls follow `nowPage`.
  virtual Group newLocalCell(const Group& parent, const PostRecord& post) = 0;

  // For a timeline post's buttons that stand outside any cell.
  virtual void setLiked(PostId mid, bool liked) = 0;
  virtual void setRevoiced(PostId mid, bool revoiced) = 0;
};

}  // namespace vx::contracts

// The small cell under a bubble that shows the comment it answers. Its voice plays by itself,
// outside the room's queue.
#pragma once

#include "openspace/room/comment.h"

namespace vx::openspace {

class ReplyCommentCell : public CommentObject {
 public:
  // Hangs down from the group's origin, centred. A type that has no cell draws nothing.
  ReplyCommentCell(App& app, Group group, PostPtr data);

 private:
  void tapPlay() override;
  void tapStop() override { stop(); }

  void drawVoice();
  void drawStamp();
  void drawPhoto();
};

}  // namespace vx::openspace

// The live room's screen: background, field, bubbles, clock or menu, and the posting tools.
#pragma once

#include "openspace/room/comment_strip.h"
#include "openspace/room/field.h"
#include "openspace/room/room_scene.h"
#include "openspace/room/watch.h"

namespace vx::openspace {

class OpenspaceView {
 public:
  struct Options {
    Group group;
    RoomParams params;
    Action onBack;
    Action onKnock;
    Action onDetail;
    Action onOldestEnd;  // the strip was pulled past its oldest bubble
  };

  OpenspaceView(App& app, const Options& options);

  // Draws the space's background.
  void settingData(const OpenSpaceRecord& record);
  void endLoading() const { loading_.removeSelf(); }

  Ref<Field> field;
  Ref<CommentStrip> strip;
  Ref<Watch> watch;  // only in a timed space

 private:
  void showOwnPicture(const std::string& url) const;
  void addMenu(Point position, Action onKnock, Action onDetail) const;
  void addPostingBar() const;

  App& app_;
  const Group group_;
  Group background_;
  Group loading_;
};

}  // namespace vx::openspace

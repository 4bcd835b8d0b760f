// The live room's screen: background, field, bubbles, clock or menu, and the posting tools.
#pragma once

#include <string>

#include "openspace/room/comment_strip.h"
#include "openspace/room/field.h"
#include "openspace/room/room_scene.h"
#include "openspace/room/watch.h"

namespace vx::openspace {

// The comment strip was pulled to its left end, past its oldest bubble.
struct OpenspaceScrollEvent {
  static constexpr auto name = "openspace_view-scrollListener";
  std::string direction = "right";
};

class OpenspaceView : public Vxobject<OpenspaceScrollEvent> {
 public:
  struct Options {
    Group group;
    RoomParams params;
    Action onBack;
    Action onKnock;
    Action onDetail;
  };

  OpenspaceView(App& app, const Options& options);

  // Draws the space's background.
  void settingData(const OpenSpaceRecord& record);
  void endLoading() const { loading_.removeSelf(); }

  Ref<Field> field;
  Ref<CommentStrip> strip;
  Ref<Watch> watch;  // shown and started only in a timed space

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

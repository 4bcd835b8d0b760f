#include "openspace/comment_list/all_comment_list.h"

#include "contracts/postcells.h"
#include "core/scene_library.h"
#include "core/vxanalysis.h"

namespace vx::openspace {

// Built anew for each visit, and before the page is named, as the room's tools are.
void AllCommentList::willEnterScene(const Json& params) {
  const auto sid = params["sid"].id<SpaceId>();
  view().removeChildren();
  const Group screen = view().newGroup();
  screen_ = screen.attach<CommentlistView>(app_);
  screen_->setSid(sid);
  screen_->create(screen);
  app_.G.nowPage = kName;
  app_.G.openspace_id = sid;
}

void AllCommentList::enterScene(const Json& params) {
  app_.get<core::Vxanalysis>().session("in_open");
  app_.get<core::SceneLibrary>().enterPage(visit(), {kName, params});
}

void AllCommentList::exitScene() {
  app_.get<core::Vxanalysis>().session("leave_open");
  app_.get<contracts::Postcells>().playStop();
  // Posts made on the next page must not reach this list's posting bar.
  if (screen_) screen_->removeList();
}

}  // namespace vx::openspace

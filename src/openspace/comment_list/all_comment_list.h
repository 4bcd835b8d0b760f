// The scene of all comments of one open space, {sid}, opened from the live room's details.
#pragma once

#include "contracts/app.h"
#include "openspace/comment_list/commentlist_view.h"

namespace vx::openspace {

class AllCommentList : public Scene {
 public:
  static constexpr auto kName = "allCommentList";

  explicit AllCommentList(App& app) : app_(app) {}

  void willEnterScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;
  void didExitScene() override { view().removeChildren(); }

 private:
  App& app_;
  Ref<CommentlistView> screen_;
};

}  // namespace vx::openspace

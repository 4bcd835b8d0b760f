// The page of one post: its card at full size, and its text replies below.
#pragma once

#include "timeline/card/post_card.h"
#include "timeline/replies/post_scene.h"

namespace vx::timeline {

class SingleComment : public PostScene {
 public:
  static constexpr auto kName = "Controller.singleComment";

  explicit SingleComment(App& app) : PostScene(app, {kName, "PostPage", kIconRise}) {}

  void exitScene() override;

 private:
  void build(const Group& page) override;
  void showReplies(const TextReplies& replies) override;
  void showContents(const PostRecord& post);

  std::unique_ptr<PostCard> card_;
  Group replies_;
};

}  // namespace vx::timeline

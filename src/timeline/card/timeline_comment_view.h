// What all post cards have in common: the news of what the user did on one, and the rule that one
// plays at a time.
#pragma once

#include "contracts/app.h"
#include "contracts/post_record.h"
#include "contracts/timeline.h"

namespace vx::timeline {

struct CardEvent {
  enum class Name { favorite, unfavorite, revoice, unrevoice, share, spam, deleted };
  Name name;
  PostPtr data;
};

class TimelineCommentView : public contracts::Timeline, public Vxobject<CardEvent> {
 public:
  explicit TimelineCommentView(App& app);

  void stopAllCard() override { players(); }
  void leave(Lifetime visit) override;
  Lifetime openPostDetails(std::function<void(const PostDetails&)> onPost) override;
  Group newCommentRow(const Group& parent, double y,
                      std::function<void(const std::string&)> hundler) override;
  void getPost(Lifetime owner, PostId mid, std::function<void(const PostPtr&)> done) override;
  void share(PostId mid, std::string share_url) override;

  // How to stop each card that is laid out.
  CallbackList<> players;
  // For a list that plays its cards one after another; no card tells of its voice yet.
  Hook<PostId> playerStartAction;
  Hook<PostId> playerStopAction;        // the voice ended by itself
  Hook<PostId> forcedPlayerStopAction;  // it was stopped, or another voice took its place

 private:
  App& app_;
};

}  // namespace vx::timeline

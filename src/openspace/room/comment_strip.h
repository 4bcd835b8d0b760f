// The row of bubbles across the top of the room, oldest at the left. It plays new comments as they
// come, and from a tapped bubble on to the newest.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "openspace/room/avatar_comment_view.h"
#include "openspace/room/openspace_model.h"
#include "platform/display/scroll_view.h"

namespace vx::openspace {

// Attached to the group that it draws into.
class CommentStrip {
 public:
  // `onOldestEnd` runs when the user pulls the strip past its left end.
  CommentStrip(App& app, const Group& group, Rect frame, Action onOldestEnd);

  void place(std::vector<PostPtr> batch, SpaceCommentsEvent::Type type);
  void removeComment(PostId id);
  // Puts this comment, and every later one that has sound, in the play queue.
  void queueFrom(PostId id) const;

 private:
  struct Entry {
    Ref<CommentBubble> bubble;
    double x;  // where it stands in `row_` once it has stopped sliding
    bool inside = true;
  };

  // Answers the width that the row has gained.
  double add(const PostPtr& comment, SpaceCommentsEvent::Type type);
  void fitContent() const { scroll_.setContentLength(row_.x() + newerEdge_); }
  void glideBy(double distance);
  // Fades the bubbles that the strip's edges cut, and shows the others in full.
  void fadeCutBubbles();

  App& app_;
  double width_;
  ScrollView scroll_;
  Group row_;  // moves right to make room for older bubbles
  std::map<PostId, Entry> comments_;
  std::set<PostId> deleted_;  // a poll may still bring one of these again
  double olderEdge_ = 0;
  double newerEdge_ = 0;
  std::optional<double> glideGoal_;
};

}  // namespace vx::openspace

#include "openspace/room/comment_strip.h"

#include <algorithm>

namespace vx::openspace {
namespace {

using Batch = SpaceCommentsEvent::Type;

constexpr double kGap = 10;
constexpr double kFollowTime = 220;
constexpr double kCloseUpTime = 100;
constexpr double kEdgeFadeTime = 120;
constexpr double kCutAlpha = 0.35;
constexpr double kEdgeSlack = kGap;

}  // namespace

CommentStrip::CommentStrip(App& app, const Group& group, Rect frame, Action onOldestEnd)
    : app_(app), width_(frame.width) {
  const auto listener = [this, onOldestEnd = std::move(onOldestEnd)](const ScrollEvent& event) {
    using enum ScrollEvent::Phase;
    if (event.phase == began || event.phase == stopped) glideGoal_.reset();
    if (event.phase == startLimit) onOldestEnd();
    if (event.phase == moved) fadeCutBubbles();
  };
  scroll_ = ScrollView(group, {.frame = frame, .axis = Axis::horizontal, .listener = listener});
  row_ = scroll_.content().newGroup();
  fitContent();
}

void CommentStrip::place(std::vector<PostPtr> batch, Batch type) {
  if (type != Batch::more) std::ranges::sort(batch, {}, &PostRecord::tweet_id);
  double added = 0;
  for (const PostPtr& comment : batch) added += add(comment, type);

  if (type == Batch::more) {
    row_.translate({added, 0});
    scroll_.shift(-added);
    if (glideGoal_) *glideGoal_ -= added;
  }
  fitContent();
  if (type == Batch::first) scroll_.scrollToEnd();
  if (type == Batch::polled && added > 0) glideBy(-added);
  fadeCutBubbles();
}

double CommentStrip::add(const PostPtr& comment, Batch type) {
  const PostId id = comment->tweet_id;
  if (comments_.contains(id) || deleted_.contains(id)) return 0;
  const Group group = row_.newGroup().named("bubble");
  const auto bubble = group.attach<CommentBubble>(app_, group, comment);
  if (!bubble || bubble->width() <= 0) {
    group.removeSelf();
    return 0;
  }

  double added = bubble->width() + kGap;
  if (comments_.empty()) {
    // A lone bubble stands at the right edge.
    row_.setX(0);
    scroll_.scrollToStart();
    newerEdge_ = W;
    olderEdge_ = W - bubble->width();
    group.setX(olderEdge_);
    added = 0;
  } else if (type == Batch::more) {
    olderEdge_ -= added;
    group.setX(olderEdge_);
  } else {
    group.setX(newerEdge_ + kGap);
    newerEdge_ += added;
  }
  comments_.emplace(id, Entry{bubble, group.x()});

  if (type == Batch::polled) app_.get<playback::Player>().addPlayTable(bubble->playerId(), true);
  return added;
}

// Counts from where an earlier glide was going, so that quick arrivals add up.
void CommentStrip::glideBy(double distance) {
  if (scroll_.isDragging()) return;
  const double from = glideGoal_.value_or(scroll_.getContentPosition());
  glideGoal_ = std::clamp(from + distance, scroll_.endPosition(), 0.0);
  scroll_.scrollToPosition(*glideGoal_, kFollowTime);
}

void CommentStrip::removeComment(PostId id) {
  const auto removed = comments_.extract(id);
  if (!removed) return;
  deleted_.insert(id);
  const Entry& gone = removed.mapped();
  const double freed = gone.bubble->width() + kGap;
  gone.bubble->dismiss();

  for (auto& [other, entry] : comments_) {
    if (entry.x < gone.x) continue;
    entry.x -= freed;
    entry.bubble->group().cancelTransitions();
    entry.bubble->group().transitionTo({.time = kCloseUpTime, .x = entry.x});
  }
  newerEdge_ -= freed;
  fitContent();
  glideBy(0);
  fadeCutBubbles();
}

// Where the strip comes to rest after the first page and each poll is fixed, and two wide bubbles
// are wider than the screen, so the oldest bubble on show may be cut by the left edge. A cut
// bubble is faded, as the edge of a row that goes on, and can still be tapped.
void CommentStrip::fadeCutBubbles() {
  const double offset = scroll_.getContentPosition() + row_.x();
  for (auto& [id, entry] : comments_) {
    const double left = offset + entry.x;
    // The bubble's picture has a margin of its own, which the edge may take.
    const bool inside = left > -kEdgeSlack && left + entry.bubble->width() < width_ + kEdgeSlack;
    if (inside == entry.inside) continue;
    entry.inside = inside;
    entry.bubble->group().transitionTo({.time = kEdgeFadeTime, .alpha = inside ? 1 : kCutAlpha});
  }
}

void CommentStrip::queueFrom(PostId id) const {
  auto& queue = app_.get<playback::Player>();
  for (auto entry = comments_.lower_bound(id); entry != comments_.end(); ++entry) {
    queue.addPlayTable(entry->second.bubble->playerId());
  }
}

}  // namespace vx::openspace

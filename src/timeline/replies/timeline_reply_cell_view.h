// The cells of a post's text replies.
#pragma once

#include "timeline/replies/timeline_reply_model.h"

namespace vx::timeline {

// The cells' module, on which a tap on any cell's "Reply" is announced.
class TimelineReplyCellView : public EventDispatcher {
 public:
  struct ReplyEvent {
    static constexpr auto name = "timelineReplyCell_view-reply";
    ReplyId reply_id;
    std::string reply_user_alias;
  };

  explicit TimelineReplyCellView(App& /*app*/) {}
};

// Replaces what `list` holds by one cell for each reply, stacked from its origin.
void showReply(App& app, const Group& list, const TextReplies& replies);

}  // namespace vx::timeline

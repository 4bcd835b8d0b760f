// The cells of a post's text replies.
#pragma once

#include "timeline/replies/timeline_reply_model.h"

namespace vx::timeline {

// Replaces what `list` holds by one cell for each reply, stacked from its origin. `onReply` runs
// when a cell's "Reply" is tapped.
void showReply(App& app, const Group& list, const TextReplies& replies,
               const std::function<void(const TextReplyRecord&)>& onReply);

}  // namespace vx::timeline

// The last step before a composed post: a sheet that collects its comment and tags and hands them
// to whoever opened it. Also the way to the share sheet for a timeline post.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/app.h"

namespace vx::timeline {

class TimelineCommentOption : public EventDispatcher {
 public:
  // Both come while the sheet is still open. The back key closes it without either.
  struct PostEvent {
    static constexpr auto name = "timeline_comment_option-post";
    std::optional<std::string> tags;  // joined by ", "
    std::optional<std::string> comment;
  };
  struct CancelEvent {
    static constexpr auto name = "timeline_comment_option-cancel";
  };
  // The share sheet has closed.
  struct ShareEvent {
    static constexpr auto name = "timeline_comment_option-share";
    PostId shareId;
    std::string share_url;
  };

  struct Share {
    PostId status;
    std::string share_url;
    std::vector<std::string> tag;  // those picked for this post, to be offered in the text
    Action onComplete;             // after the event; guard it with Lifetime::guard
  };

  explicit TimelineCommentOption(App& app);

  // Opens the sheet. The lifetime ends when it closes, which makes it the owner for listeners.
  Lifetime open();

  // Opens the share sheet once the caller has returned.
  void share(Share post);

  // The tags of the last post handed over, for a share of that post that follows it.
  std::vector<std::string> postedTags;

 private:
  App& app_;
};

}  // namespace vx::timeline

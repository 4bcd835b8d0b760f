// The thread of a post's text replies, with the field that sends a new one.
#pragma once

#include "platform/display/native_views.h"
#include "timeline/replies/post_scene.h"

namespace vx::timeline {

// The thread's view module, on which a reply that passed its checks is announced for sending.
class TimelineReplyView : public EventDispatcher {
 public:
  struct PostReplyEvent {
    static constexpr auto name = "timelineReply_view-postReply";
    std::string comment;
  };

  explicit TimelineReplyView(App& /*app*/) {}
};

class TimelineReply : public PostScene {
 public:
  static constexpr auto kName = "Controller.timelineReply";

  explicit TimelineReply(App& app) : PostScene(app, {kName, "ReplyThread"}) {}

  void enterScene(const Json& params) override;

 private:
  void build(const Group& page) override;
  void showReplies(const TextReplies& replies) override;

  void setText(const std::string& text) const;
  void showCount() const;
  void setReply(ReplyId id, const std::string& alias);
  bool commentChecker(const std::string& text) const;
  void post();
  void posted(const TimelineReplyModel::PostEvent& event);

  Group content_;
  Text noReplies_;
  TextField field_;
  Text placeholder_;
  Text counter_;
  Owned<Group> loading_;

  std::optional<ReplyId> replyId_;     // the reply that is being answered
  std::optional<double> lastAttempt_;  // in whole seconds
  std::string lastSent_;
};

}  // namespace vx::timeline

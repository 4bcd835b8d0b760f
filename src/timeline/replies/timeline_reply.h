// The thread of a post's text replies, with the field that sends a new one.
#pragma once

#include "platform/display/native_views.h"
#include "timeline/replies/post_scene.h"

namespace vx::timeline {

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
  void setReply(const TextReplyRecord& reply);
  bool commentChecker(const std::string& text) const;
  void post();
  void posted(const TimelineReplyModel::PostEvent& event);

  Group content_;
  Group noReplies_;
  TextField field_;
  Text counter_;
  Owned<Group> loading_;

  std::optional<ReplyId> replyId_;     // the reply that is being answered
  std::optional<double> lastAttempt_;  // in whole seconds
  std::string lastSent_;
};

}  // namespace vx::timeline

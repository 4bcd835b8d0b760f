// The popup in which the user adds tags to a post that is on a timeline already.
#pragma once

#include "contracts/app.h"
#include "contracts/post_record.h"

namespace vx::core {
struct ServerReply;
}

namespace vx::timeline {

// Sends the tags of every popup, and announces each answer to the popups that are open.
class TagField : public EventDispatcher {
 public:
  struct PostEvent {
    static constexpr auto name = "tag_field-post";
    const core::ServerReply& data;
  };

  explicit TagField(App& app) : app_(app) {}

  // The cached post shows the tag at once, before the server has answered.
  void post(PostId mid, const std::string& tag);

 private:
  App& app_;
};

// The popup has grown to its size and takes the keyboard.
struct TagFieldShowEvent {
  static constexpr auto name = "tag_field-show";
};

// The popup stays until its cross is tapped or `owner` ends. It dispatches TagFieldShowEvent.
Ref<EventDispatcher> openTagField(App& app, Lifetime owner, const PostRecord& post);

}  // namespace vx::timeline

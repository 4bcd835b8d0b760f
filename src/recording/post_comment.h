// The pipeline that every post goes through: it uploads the media, sends the post to its place and
// tells the screens. A post carries on behind a closed screen, until logout.
#pragma once

#include <string>

#include "contracts/app.h"
#include "recording/post_option.h"
#include "ui/sheet.h"

namespace vx::core {
struct ServerReply;
}

namespace vx::recording {

// Sent app-wide. "started" is followed by exactly one of the other two.
struct PostCommentEvent {
  static constexpr auto name = "postComment_post";
  enum class Phase { started, finished, erroroccurred };
  explicit PostCommentEvent(Phase phase)
      : phase(phase), isSuccess(phase == Phase::erroroccurred ? "false" : "ture") {}
  Phase phase;
  std::string isSuccess;  // as the listeners have always read it, "ture" or "false"
};

class PostComment {
 public:
  explicit PostComment(App& app);

  // The whole post. `voiceName` is a voice post's recording, in the temporary folder.
  void post(PostOption option, const std::string& voiceName = {});
  // The post request alone, for an option that has its `statusType` and `status`.
  void postComment(const PostOption& option);

  void timelineRefresh();
  void postingActionStart() { postingAction(); }
  // What follows a failed upload or post: the toast, the failure hooks and the event.
  void fail(bool withToast = true, const Action& ownFailAction = {});
  void postedActionEnd() { postedAction(); }

  // On iOS, explains how to allow the microphone.
  void createMicPermission();
  // True: the tap that closed it goes no further.
  bool closeMicPermission();

  std::string micType = "forTalking";
  bool voicePic = false;  // the next voice carries the picked picture
  // Held while a recording runs or a post is being edited; no voice starts meanwhile.
  Holds is_Recoding;
  bool suspendApplication = false;  // the next createMicPermission shows nothing

  CallbackList<> postingAction;  // before a post, except a space link or a revoice
  CallbackList<> postedAction;   // after every post reply
  Hook<> postEndAction;          // after a post has gone through
  Hook<> failAction;             // after any failure
  Hook<> revoiceAction;          // after a revoice is sent, except on home

 private:
  bool sendVoice(PostOption option, const std::string& voiceName);
  void sendTextVoice(PostOption option);
  bool sendPicture(PostOption option);
  void voiceStored(PostOption option);
  void posted(const PostOption& option, const core::ServerReply& reply);
  void voiceRefused();
  void report(const char* step);
  Lifetime session() const;

  App& app_;
  Timer micPermissionDelay_;
  ui::Sheet micPermission_;
};

}  // namespace vx::recording

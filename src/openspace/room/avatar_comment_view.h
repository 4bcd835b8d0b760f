// One comment of the room as a bubble: a voice, a stamp, a picture or an ad, with the comment that
// it answers beneath it.
#pragma once

#include "openspace/room/comment.h"
#include "openspace/room/comment_actions.h"

namespace vx::openspace {

// Sent app-wide at a tap on a play button. Whoever holds the bubble fills the play queue.
struct CommentPlayEvent {
  static constexpr auto name = "avatarComment_view-play";
  PostId id;
};

// Sent app-wide when a bubble's voice starts and ends.
struct CommentVoiceEvent {
  static constexpr auto name = "avatarComment-play";
  enum class Phase { started, finished };
  Phase phase;
  UserId uid;
};

class CommentBubble : public CommentObject {
 public:
  // Draws from the group's origin at the top left.
  CommentBubble(App& app, Group group, PostPtr data);

  // 0 for a comment that has no form of bubble.
  double width() const { return size_.width; }
  // Silences the bubble, closes what it has opened, and fades it away.
  void dismiss();

 private:
  void tapPlay() override;
  void tapStop() override;
  void startedEvent() override;
  void endedEvent() override;

  void drawVoice();
  void drawStamp();
  void drawPicture();
  // The background with the poster's icon and name, the age and the menu button.
  Group drawCard(const char* background, const char* menuIcon, Size menuHitSize);
  void addReplyAndLike(Point replyCenter, Size hitSize) const;
  void addAnsweredComment() const;

  const CommentActions actions_;
  Size size_;
};

}  // namespace vx::openspace

// The base of the room's bubbles and reply cells: one comment's voice, with its buttons and its
// countdown, and the pictures that both kinds of view show.
#pragma once

#include <string>

#include "contracts/app.h"
#include "contracts/post_record.h"
#include "playback/player.h"

namespace vx::openspace {

// Pictures and measures of a play button and of what stands on it.
struct VoiceLook {
  std::string playBtn;
  std::string stopBtn;
  std::string playIcon;  // left of the seconds
  std::string spinner;
  double fontSize = 0;  // of the seconds; 0 leaves them out
};

// Attached to the group that it draws into.
class CommentObject {
 public:
  virtual ~CommentObject() = default;

  const Group& group() const { return group_; }
  // Takes the drawing off the screen, and with it this object, after the event that called it.
  void destroy() const { group_.removeSelf(); }
  // None for a comment without sound.
  playback::VoicePlayerId playerId() const;

 protected:
  enum class State { idle, loading, playing };

  CommentObject(App& app, Group group, PostPtr data);

  virtual void tapPlay() = 0;
  virtual void tapStop() = 0;
  virtual void startedEvent() {}
  // After every startedEvent, also when the playback has failed.
  virtual void endedEvent() {}

  // Makes the player, when the comment has a voice, and draws its buttons.
  void createPlayer(const VoiceLook& look, Point center, playback::VoicePlayerOptions options = {});
  // Shows the spinner until the voice starts, or it is clear that it will not.
  void showLoading();
  // Silences the comment for good.
  void dropVoice();
  // The comment's own voice; nothing without one.
  void play() const {
    if (player_) player_->play();
  }
  void stop() const {
    if (player_) player_->stop();
  }

  Group addUserIcon(const Group& parent, Point center, double size) const;
  // These two draw the picture once it is downloaded.
  void addStamp(const Group& parent, Rect frame) const;
  void addPicture(const Group& parent, Rect frame, const std::string& mask) const;

  // The seconds shown count down while the voice plays, and stay at 0 once they are there. A new
  // start takes over from a countdown that runs.
  void countDownTimer();
  // Ends the countdown and shows the whole seconds again.
  void resetTimer();
  void stopCountDown() { countdown_.renew(); }

  // The comment's length in seconds, of which there is always one at least.
  double duration() const { return data_->duration > 0 ? data_->duration : 1; }

  App& app_;
  const Group group_;
  const PostPtr data_;
  Ref<playback::VoicePlayer> player_;

 private:
  void setState(State state);
  void showSeconds(int seconds);

  State state_ = State::idle;
  Group playBtn_;
  Group stopBtn_;
  Image playIcon_;
  Text durationObj_;
  std::string spinner_;
  Point center_;
  int secondsShown_ = 0;
  Scope voice_;
  Scope inState_;  // owns the spinner
  Scope countdown_;
};

}  // namespace vx::openspace

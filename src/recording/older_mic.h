// An earlier generation of the record button, which no screen shows: a recorder with the table
// of voice effects, a tap-to-record button and a press-and-hold button that fans the effects out
// around the finger. The record button of the posting pages is RecButton.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "contracts/app.h"
#include "recording/post_option.h"

namespace vx::recording {

struct MicFilter {
  const char* icon;
  const char* bubble;
  const char* effect;  // "no", "female", "male", "robot", "echo" or "cancel"
};

// The index counts: it is the bubble's frame, from 1.
inline constexpr std::array<MicFilter, 6> kMicFilters{{
    {"Images/recIcon/voice_filter_normal.png", "Images/recBubble/BubbleRec.png", "no"},
    {"Images/recIcon/voice_filter_kobito.png", "Images/recBubble/BubbleKobito.png", "female"},
    {"Images/recIcon/voice_filter_giant.png", "Images/recBubble/BubbleGiant.png", "male"},
    {"Images/recIcon/voice_filter_robot.png", "Images/recBubble/BubbleRobot.png", "robot"},
    {"Images/recIcon/voice_filter_echo.png", "Images/recBubble/BubbleEcho.png", "echo"},
    {"Images/recIcon/voice_filter_cancel.png", "Images/recBubble/BubbleCancel.png", "cancel"},
}};

// Sent on the runtime while a recording runs, with the seconds so far, rounded up.
struct MicRecordingTimeEvent {
  static constexpr auto name = "mic_setRecordingTime";
  int duration = 0;
};

// The recorder that both buttons share.
class Mic {
 public:
  explicit Mic(App& app);
  virtual ~Mic() = default;

  // Where the posts go.
  void settingPlace(Place place) { place_ = place; }
  virtual Group create(const Group& parent) = 0;

  void startRecording();
  // Posts the voice, or throws it away for the effect "cancel".
  void stopRecording();
  bool isRecording() const { return recording_.alive(); }
  std::string selectedEffect = "no";
  // The timeline's own button pictures; nothing sets it.
  bool forTimeline = false;

  // Tells a room that the user records, waits or has posted; elsewhere nothing.
  void settingUserStatus(const std::string& status) const;

 protected:
  // The countdown, and the dimmed screen above the button.
  void createCountdownTimer(const Group& parent, Point center, const char* prompt);
  void removeCountdownTimer() { countdown_.removeSelf(); }
  void creatBehind(const Group& parent, double buttonTop);
  void removeBehind() { behind_.removeSelf(); }

  App& app_;

 private:
  void measureTime();
  void postComment();

  Place place_ = Place::timeline;
  std::string voiceName_;
  double startSecond_ = 0;
  Group countdown_;
  Shape behind_;
  Timer clock_;
  Scope recording_;
};

// Tap to dim the screen, then start and stop; it discards what it records.
class MicForSong : public Mic {
 public:
  using Mic::Mic;
  Group create(const Group& parent) override;

 private:
  void open();
  void close();

  Group group_;
  Group popup_;
};

// Hold to record, slide onto an effect, let go to post it; "cancel" throws it away.
class MicForTalk : public Mic {
 public:
  using Mic::Mic;
  Group create(const Group& parent) override;

 private:
  void began(Point finger);
  void moved(Point finger);
  void ended();
  // The effect under the finger, whose icon is widened by 10 on every side.
  std::optional<std::size_t> hitFilter(Point finger) const;

  Group group_;
  Group overlay_;
  Group icons_;
  Group bubble_;
  Image bubbleClip_;
  std::array<Image, kMicFilters.size()> filterIcons_;
};

}  // namespace vx::recording

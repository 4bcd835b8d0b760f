// The way of one recording, from the press of the record button to the posting pipeline.
//
//   hold mode:    press -> fan -> release -> post | cancel | effect screen | settings
//   switch mode:  press -> popup -> Start -> Stop -> effect screen
//
// Either may end in the too-short or the time-over popup instead.
#pragma once

#include <optional>
#include <string>

#include "contracts/sharing.h"
#include "platform/device.h"
#include "recording/effect_and_tag.h"
#include "recording/effect_fan.h"
#include "recording/record_popups.h"

namespace vx::recording {

class RecButton;
class Vxaudio;

class RecordingFlow {
 public:
  RecordingFlow(App& app, RecButton& recButton);

  void press(const Group& button, MicType mode, Point finger);
  void move(Point finger);
  void release();
  // Drops whatever is under way, without a word.
  void reset();

 private:
  // What the finger's release, or the effect screen, decided.
  struct Decision {
    PostChoices choices;
    bool share = false;
    std::optional<Sns> sns;
  };

  bool isHold() const { return mode_ == MicType::hold; }

  void startHold(const Group& button, Point finger);
  void holdEnded();
  void openSwitchPopup();
  void switchStarted();
  void switchStopped();
  void switchCancelled();
  void switchToSettings();
  void closeSwitchPopup();

  void recAction();
  void tick();
  void onSystemEvent(const SystemEvent& event);
  void timeOver();
  void tooShort();
  void offAction(EffectFan::BubbleEnd end);
  void restoreFilters();

  void openSettings();
  void holdTalkEnded(std::optional<Sns> sns = {});
  void recordPost(const Decision& decision);
  void practicePost();
  void sharePopup(const ShareOptions& options);

  App& app_;
  RecButton& recButton_;
  Vxaudio& audio_;

  HostPage page_;
  MicType mode_ = MicType::hold;
  std::string voiceName_;
  double startSecond_ = 0;
  Timer clock_;
  int seconds_ = 0;           // recorded, by the calendar clock
  bool limitFlag_ = false;    // the time limit ended the recording
  bool interrupted_ = false;  // the app was away in the middle of it

  Owned<Group> fanLayer_;
  Ref<EffectFan> fan_;
  RecIndicator indicator_;
  ui::Sheet switchPopup_;
  ui::Sheet settings_;

  Scope take_;       // owns every popup of this recording
  Scope pressed_;    // the finger is on the button
  Scope recording_;  // the recorder and its clock run
};

}  // namespace vx::recording

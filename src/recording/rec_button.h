// The record button of the posting pages. A page calls set(), then create(), places the group,
// sets its hooks and keeps `nowPage` naming it.
#pragma once

#include <memory>

#include "contracts/app.h"
#include "contracts/recording.h"

namespace vx::recording {

class RecordingFlow;
class TouchGate;

class RecButton : public contracts::Recording {
 public:
  explicit RecButton(App& app);
  ~RecButton() override;

  // Forgets what the previous page left: its hooks and any recording under way.
  void set();
  // The button, 140 square from the group's origin (on home: 112, from x 10). It stops touches
  // itself, so nothing need lie beneath it. While it is held it dims all that lies behind it.
  Group create(const Group& parent, bool isHome = false);
  // Redraws the buttons for the mode in the user's file. Home's always records in switch mode.
  void changeBtn();
  void getMicData(Lifetime owner, Action endAction) override;
  Group practiceButton(const Group& parent) override;
  void uploadPracticeVoice(Lifetime owner, const std::string& voicePath,
                           VoiceUploaded done) override;

  // The limit of a recording in ms, as the session had it at set() or getMicData().
  double recTimeLimit = 0;

  Hook<> recStartAction;   // at every accepted press, and at switch mode's Start
  Hook<> recCancelAction;  // at every release, and whenever a recording is put aside
  Hook<> recEndAction;     // a recording has been handed to the pipeline

 private:
  App& app_;
  std::unique_ptr<RecordingFlow> flow_;
  std::unique_ptr<TouchGate> gate_;
  CallbackList<> redraw_;
};

}  // namespace vx::recording

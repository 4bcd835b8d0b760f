// The microphone settings: the choice of the recording mode, and the time limit.
#pragma once

#include "contracts/app.h"

namespace vx::recording {

// The mode in the user's "recordSetting.txt"; nothing when the file names none.
std::optional<MicType> readMicType(App& app);
void writeMicType(App& app, MicType type);

// The user's limit in whole seconds and "s", in either language: "30s".
std::string recLimitLabel(App& app);
std::string recLimitLabel(double milliseconds);

// Draws into `group`, from below the title bar.
void newRecordSettingView(App& app, const Group& group);

// What the settings view keeps for later: the text of the limit that it showed last.
class RecordSettingView {
 public:
  explicit RecordSettingView(App& app) : app_(app) {}

  // A tool of debug builds, which nothing in the app offers: asks the server for more recording
  // time and shows the limit that it answers in the view's limit text.
  void addTimeOfRecTime();

  Text recLimitText;

 private:
  App& app_;
};

}  // namespace vx::recording

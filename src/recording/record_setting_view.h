// The microphone settings: the choice of the recording mode, and the time limit.
#pragma once

#include "contracts/app.h"

namespace vx::recording {

// The mode in the user's "recordSetting.txt"; nothing when the file names none.
std::optional<MicType> readMicType(App& app);
void writeMicType(App& app, MicType type);

// "30s", or "30秒"
std::string recLimitText(App& app);

// Draws into `group`, from below the title bar.
void newRecordSettingView(App& app, const Group& group);

}  // namespace vx::recording

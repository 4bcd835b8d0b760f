// What earlier folders ask of the recording tools.
#pragma once

#include <functional>
#include <string>

#include "platform/display/display.h"
#include "platform/lifetime.h"

namespace vx::contracts {

class Recording {
 public:
  virtual ~Recording() = default;

  // Refreshes the time limit from the server. `endAction` runs on success.
  virtual void getMicData(Lifetime owner, Action endAction) = 0;

  // A record button on a page that names itself in `nowPage`, 140 square from the group's origin.
  // The previous page's hooks and any recording under way are forgotten.
  virtual Group practiceButton(const Group& parent) = 0;

  // `seconds` is the stored voice's length; the address is empty unless it was stored.
  using VoiceUploaded = std::function<void(bool stored, const std::string& absUrl, double seconds)>;
  // Uploads a recording of the temporary folder, and makes no post of it. After a failure the
  // posting pipeline's failure hooks run and the microphone permission is explained, as for a
  // post; then `done` runs. It runs once, unless `owner` has ended.
  virtual void uploadPracticeVoice(Lifetime owner, const std::string& voicePath,
                                   VoiceUploaded done) = 0;
};

}  // namespace vx::contracts

// An older bar of posting controls, which no screen shows: the press-and-hold microphone and the
// pictures of motion, text voice and stamps. The posting pages use RecButton and its tools.
#pragma once

#include "recording/older_mic.h"

namespace vx::recording {

struct ContributorOptions {
  Place place;
  // Kept as given; the bar shows every control whatever they say.
  bool recordingBtn = true;
  bool stampBtn = true;
  bool actionBtn = true;
  bool textVoiceBtn = true;
};

class Contributor {
 public:
  explicit Contributor(App& app) : app_(app), mic_(app) {}

  void setting(const ContributorOptions& options) { options_ = options; }
  Group create(const Group& parent);

  MicForTalk& mic() { return mic_; }

 private:
  App& app_;
  MicForTalk mic_;
  ContributorOptions options_{.place = Place::timeline};
};

}  // namespace vx::recording

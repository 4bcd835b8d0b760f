#include "playback/simple_sound.h"

namespace vx::playback {

bool SimpleSound::play(Lifetime owner, const std::string& filename, std::function<void()> onEnd) {
  playback_.stop();
  const auto path = app_.files().pathForFile(filename, Dir::temporary);
  if (!path) return false;
  playback_ = app_.audio().startPlay(
      owner, *path, {.onEnd = owner.guard([onEnd = std::move(onEnd)](bool) { onEnd(); })});
  return bool(playback_);
}

}  // namespace vx::playback

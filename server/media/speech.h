// Text to voice.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/media/sound.h"

namespace server {

struct Speaker {
  // "ja" or "en".
  std::string language = "ja";
  bool female = false;
  // 0 to 99.
  int pitch = 50;
};

// Nothing when the text holds nothing to say.
std::optional<Sound> speak(std::string_view text, const Speaker& speaker);

}  // namespace server

// Text to voice.
#pragma once

#include <chrono>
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

// Nothing when the text holds nothing to say, or when the synthesiser did not speak it in time,
// also when tried again with twice as long.
std::optional<Sound> speak(std::string_view text, const Speaker& speaker);

// How long the first try may take, 20 s unless set; for the whole process.
void setSpeechTimeLimit(std::chrono::milliseconds limit);

}  // namespace server

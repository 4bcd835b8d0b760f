// Sound in memory, its files, and the voice effects.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// One channel of samples from -1 to 1.
struct Sound {
  std::vector<float> samples;
  int rate = 44100;

  double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

// Reads M4A, AAC, MP3, WAV, Ogg and FLAC; nothing for other bytes, or for more than ten minutes.
std::optional<Sound> decodeSound(std::string_view bytes);

// The bytes of an ".m4a" file.
std::string encodeSound(const Sound& sound);

// "no", "female" (higher), "male" (lower), "robot" or "echo"; nothing for another name.
std::optional<Sound> applyEffect(const Sound& sound, std::string_view effect);

}  // namespace server

// The bytes of small sound and picture files.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace vx::test {

std::string toneWav(double seconds = 1, double pitch = 440);
std::string toneM4a(double seconds = 1, double pitch = 440);
// A babble of vowels, with the pauses and the changing pitch of speech.
std::string spokenWav(double seconds = 2);
std::string png(Size size = {64, 64}, Color color = {90, 160, 230});
// A photo with something in it, for screens that are looked at.
std::string photo(Size size);
// The pixels of a PNG or JPEG file, row by row; none when it cannot be read.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<Color> colors;
  Color at(int x, int y) const { return colors[static_cast<std::size_t>(y * width + x)]; }
};
Pixels pixelsOf(const std::string& file);

// An MP4 whose pictures are one colour for each second, in the order of videoColors, with a
// tone as its sound unless `withSound` is false.
std::string videoMp4(double seconds = 2, Size size = {64, 64}, bool withSound = true);
inline constexpr Color videoColors[] = {
    {220, 40, 40}, {40, 200, 60}, {40, 60, 220}, {230, 200, 40}};

// All of a sound file, at SoundReader::kRate; empty when it cannot be played.
std::vector<float> samplesOf(const std::string& path);
// In Hz, of a plain tone.
double pitchOf(std::span<const float> samples);

}  // namespace vx::test

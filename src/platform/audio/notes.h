// Short sounds made from a few notes.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

// Plays a score on a soft bell. Each step is its notes and the ms until the next step, "-" being
// a rest: "C5:90 F#5:90 -:40 C5+G5:400". Empty when the score is not of that form.
std::vector<float> synthesize(std::string_view score, int rate);

// The bytes of a mono 16-bit wav file.
std::string wavFile(std::span<const float> samples, int rate);

}  // namespace vx

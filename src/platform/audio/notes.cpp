#include "platform/audio/notes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <sstream>

namespace vx {
namespace {

constexpr double kLoudness = 0.25;
constexpr double kAttack = 0.004;   // seconds
constexpr double kRelease = 0.015;  // seconds
constexpr int kLongestScore = 60;   // seconds
constexpr std::size_t kLargestChord = 6;

// "A4" is 440 Hz.
std::optional<double> pitchOf(std::string_view note) {
  if (note.size() != (note.find('#') == 1 ? 3 : 2) || note[0] == ' ') return std::nullopt;
  const auto semitone = std::string_view("C D EF G A B").find(note[0]);
  const int octave = note.back() - '0';
  if (semitone == note.npos || octave < 0 || octave > 8) return std::nullopt;
  const int fromA4 = (octave - 4) * 12 + static_cast<int>(semitone) + (note.size() == 3) - 9;
  return 440 * std::exp2(fromA4 / 12.0);
}

void ring(double pitch, int rate, std::span<float> samples) {
  const double length = double(samples.size()) / rate;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double time = double(i) / rate;
    const double phase = 2 * std::numbers::pi * pitch * time;
    const double fade = std::exp(-2.5 * time / length);
    const double edge = std::min({1.0, time / kAttack, (length - time) / kRelease});
    samples[i] += kLoudness * edge * fade * (std::sin(phase) + fade * std::sin(2 * phase) / 3);
  }
}

void appendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

std::vector<float> synthesize(std::string_view score, int rate) {
  std::vector<float> samples;
  std::istringstream steps{std::string(score)};
  for (std::string chord; std::getline(steps >> std::ws, chord, ':');) {
    double time = 0;
    if (!(steps >> time) || time <= 0) return {};
    const double end = samples.size() + time / 1000 * rate;
    if (end > kLongestScore * rate || chord.size() > 4 * kLargestChord) return {};
    const std::size_t start = samples.size();
    samples.resize(std::lround(end));
    std::istringstream notes(chord == "-" ? "" : chord);
    for (std::string note; std::getline(notes, note, '+');) {
      const auto pitch = pitchOf(note);
      if (!pitch) return {};
      ring(*pitch, rate, std::span(samples).subspan(start));
    }
  }
  return samples;
}

std::string wavFile(std::span<const float> samples, int rate) {
  constexpr int kSampleSize = 2;
  constexpr int kHeaderAfterLength = 36;
  const auto dataSize = static_cast<std::uint32_t>(samples.size() * kSampleSize);
  std::string bytes = "RIFF";
  appendLittleEndian(bytes, kHeaderAfterLength + dataSize, 4);
  bytes += "WAVEfmt ";
  appendLittleEndian(bytes, 16, 4);  // the length of this chunk
  appendLittleEndian(bytes, 1, 2);   // whole numbers
  appendLittleEndian(bytes, 1, 2);   // channels
  appendLittleEndian(bytes, rate, 4);
  appendLittleEndian(bytes, rate * kSampleSize, 4);
  appendLittleEndian(bytes, kSampleSize, 2);
  appendLittleEndian(bytes, 8 * kSampleSize, 2);
  bytes += "data";
  appendLittleEndian(bytes, dataSize, 4);
  for (const float sample : samples) {
    appendLittleEndian(bytes, std::lround(std::clamp(sample, -1.f, 1.f) * INT16_MAX), kSampleSize);
  }
  return bytes;
}

}  // namespace vx

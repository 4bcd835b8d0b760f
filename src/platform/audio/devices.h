// What a back end supplies for sound.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vx {

class SoundReader;

// Once a speaker has the reader, it alone reads from it, on any thread.
struct Voice {
  std::shared_ptr<SoundReader> sound;
  double from = 0;  // seconds
  double volume = 1;
  bool loop = false;
};

class Speaker {
 public:
  virtual ~Speaker() = default;
  // A voice that is not stopped plays to its end. Playing a sound again replaces its voice.
  virtual void play(Voice voice) = 0;
  virtual void stop(const SoundReader& sound) = 0;
};

class Microphone {
 public:
  virtual ~Microphone() = default;
  // Starts listening and answers the sample rate, or nothing when there is no microphone.
  virtual std::optional<int> open() = 0;
  // The mono samples heard since the last call.
  virtual std::vector<float> read() = 0;
  // Stops listening and answers the rest, up to this very moment.
  virtual std::vector<float> close() = 0;
};

}  // namespace vx

// A microphone that hears a sound file in real time, from its start at each recording, and then
// silence.
#pragma once

#include <cstddef>

#include "platform/audio/devices.h"

namespace vx {

class Clock;

class FileMicrophone : public Microphone {
 public:
  // With a file that cannot be played there is no microphone.
  FileMicrophone(const Clock& clock, std::string path) : clock_(clock), path_(std::move(path)) {}

  void setFile(std::string path) { path_ = std::move(path); }
  bool isOpen() const { return sound_ != nullptr; }

  std::optional<int> open() override;
  std::vector<float> read() override;
  std::vector<float> close() override;

 private:
  const Clock& clock_;
  std::string path_;
  std::shared_ptr<SoundReader> sound_;
  double openedAt_ = 0;
  std::size_t delivered_ = 0;
};

}  // namespace vx

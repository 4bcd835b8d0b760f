#include "platform/audio/file_microphone.h"

#include <cmath>

#include "platform/audio/sound_reader.h"
#include "platform/timers.h"

namespace vx {

std::optional<int> FileMicrophone::open() {
  sound_ = SoundReader::open(path_);
  openedAt_ = clock_.now();
  delivered_ = 0;
  return sound_ ? std::optional(SoundReader::kRate) : std::nullopt;
}

std::vector<float> FileMicrophone::read() {
  if (!sound_) return {};
  const std::size_t heard = std::lround((clock_.now() - openedAt_) / 1000 * SoundReader::kRate);
  std::vector<float> samples(heard - std::exchange(delivered_, heard));
  sound_->read(samples);
  return samples;
}

std::vector<float> FileMicrophone::close() {
  std::vector<float> rest = read();
  sound_.reset();
  return rest;
}

}  // namespace vx

#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/sound_reader.h"

namespace vx {

void Mixer::play(Voice voice) {
  stop(*voice.sound);
  const std::scoped_lock lock(mutex_);
  channels_.push_back({std::move(voice)});
}

void Mixer::stop(const SoundReader& sound) {
  const std::scoped_lock lock(mutex_);
  std::erase_if(channels_, [&](const Channel& other) { return other.voice.sound.get() == &sound; });
}

void Mixer::stopAll() {
  const std::scoped_lock lock(mutex_);
  channels_.clear();
}

bool Mixer::isSilent() const {
  const std::scoped_lock lock(mutex_);
  return channels_.empty();
}

void Mixer::mix(std::span<float> samples) {
  const std::scoped_lock lock(mutex_);
  std::ranges::fill(samples, 0.f);
  for (auto channel = channels_.begin(); channel != channels_.end();) {
    channel = add(*channel, samples) ? channel + 1 : channels_.erase(channel);
  }
  for (float& sample : samples) sample = std::isnan(sample) ? 0 : std::clamp(sample, -1.f, 1.f);
}

bool Mixer::add(Channel& channel, std::span<float> samples) {
  const Voice& voice = channel.voice;
  if (!std::exchange(channel.started, true)) voice.sound->seek(voice.from);
  for (bool rewound = false;; rewound = true) {
    scratch_.resize(samples.size());
    const std::size_t count = voice.sound->read(scratch_);
    for (std::size_t i = 0; i < count; ++i) samples[i] += scratch_[i] * voice.volume;
    samples = samples.subspan(count);
    if (samples.empty()) return true;
    if (!voice.loop || (rewound && count == 0)) return false;
    voice.sound->seek(0);
  }
}

}  // namespace vx

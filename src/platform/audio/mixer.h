// Adds up the voices that are playing. A speaker's own thread calls mix(), and so does the
// decoding; all may be called from any thread.
#pragma once

#include <mutex>
#include <span>

#include "platform/audio/devices.h"

namespace vx {

class Mixer : public Speaker {
 public:
  void play(Voice voice) override;
  void stop(const SoundReader& sound) override;
  void stopAll();
  bool isSilent() const;

  // Fills in the next samples, mono at SoundReader::kRate.
  void mix(std::span<float> samples);

 private:
  struct Channel {
    Voice voice;
    bool started = false;
  };

  // False once the voice is over.
  bool add(Channel& channel, std::span<float> samples);

  mutable std::mutex mutex_;
  std::vector<Channel> channels_;
  std::vector<float> scratch_;
};

}  // namespace vx

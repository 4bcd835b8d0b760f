// What the app sees of the sound module. Qt's sound library brings the sound server's client and
// its file formats, a dozen libraries and 1.5 MiB, so it lives in a library of its own that is
// loaded at the first sound or recording.
#pragma once

#include <memory>

#include "platform/audio/devices.h"

namespace vx::qt {

// The module exports one of these under the name kSymbol.
struct AudioModule {
  static constexpr auto kLibrary = "voxiro-audio";
  static constexpr auto kSymbol = "voxiroAudioModule";

  // The system's default speaker, silent where there is none, and microphone.
  std::unique_ptr<Speaker> (*newSpeaker)();
  std::unique_ptr<Microphone> (*newMicrophone)();
};

}  // namespace vx::qt

// The system's default speaker and microphone. Each is open only while it is used, and the sound
// module is loaded when either is first used.
#pragma once

#include <memory>

#include "platform/audio/devices.h"

namespace vx {
class Log;
}

namespace vx::qt {

// Stays silent where there is no speaker, or no sound module.
std::unique_ptr<Speaker> newSpeaker(const Log& log);
std::unique_ptr<Microphone> newMicrophone(const Log& log);

}  // namespace vx::qt

// The system's default speaker and microphone. Each is open only while it is used.
#pragma once

#include <memory>

#include "platform/audio/devices.h"

namespace vx::qt {

// Stays silent where there is no speaker.
std::unique_ptr<Speaker> newSpeaker();
std::unique_ptr<Microphone> newMicrophone();

}  // namespace vx::qt

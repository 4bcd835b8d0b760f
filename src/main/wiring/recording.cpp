#include "main/wiring.h"
#include "recording/rec_button.h"

namespace vx {

void wireRecording(App& app) { app.provide<contracts::Recording, recording::RecButton>(); }

}  // namespace vx

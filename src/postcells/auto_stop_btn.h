// The button that ends a list's run of voices, one after another. It hangs from the middle of
// its top edge, and shows only while a voice of the run plays.
#pragma once

#include <string>

#include "contracts/app.h"

namespace vx::postcells {

// Starts hidden. Its strip swallows the touches on it.
Group newAutoStopBtn(App& app, const Group& parent, const std::string& image, Action onStop);
void showAutoStopBtn(const Group& button, bool shown);

}  // namespace vx::postcells

// For work that must go on by itself after the server has been out of reach.
#pragma once

#include "contracts/app.h"

namespace vx::core {

inline constexpr double kServerWatchInterval = 2000;

// Knocks now and then, without a popup, and runs `action` once there is any answer.
void whenServerAnswers(App& app, Lifetime owner, Action action);

}  // namespace vx::core

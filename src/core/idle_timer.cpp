#include "core/idle_timer.h"

#include "platform/device.h"

namespace vx::core {

void IdleTimer::set(bool enable, const std::string& key) {
  if (enable) {
    holders_.erase(key);
  } else {
    holders_.insert(key);
  }
  app_.device().setIdleTimer(holders_.empty());
}

}  // namespace vx::core

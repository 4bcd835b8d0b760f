// Keeps the screen awake while any key holds it.
#pragma once

#include <set>
#include <string>

#include "contracts/app.h"

namespace vx::core {

class IdleTimer {
 public:
  explicit IdleTimer(App& app) : app_(app) {}

  // False holds the screen awake under `key`; true releases that hold.
  void set(bool enable, const std::string& key);

 private:
  App& app_;
  std::set<std::string> holders_;
};

}  // namespace vx::core

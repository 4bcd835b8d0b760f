// Fills the session record from the own profile.
#pragma once

#include "contracts/app.h"

namespace vx::core {

class SetUserInfo {
 public:
  explicit SetUserInfo(App& app) : app_(app) {}

  // `profile` is the server's object, with its `uid` and `token`.
  void set(const Json& profile);
  // Announces that the session record has changed.
  void reload();

 private:
  App& app_;
};

}  // namespace vx::core

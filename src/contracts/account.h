// What core/ and ui/ ask of the accounts.
#pragma once

#include <string>

#include "contracts/not_built_yet.h"

namespace vx::contracts {

class Account {
 public:
  virtual ~Account() = default;

  virtual void showGuestPopup() { notBuiltYet("guest popup"); }
  virtual void showFrozenNotice() { notBuiltYet("frozen-account notice"); }
  virtual void blockInvalidToken() { notBuiltYet("invalid-token block"); }
  // Logs out and goes to the first-run scene.
  virtual void forcedLogout() { notBuiltYet("logout"); }
};

}  // namespace vx::contracts

// What core/ and ui/ ask of the accounts.
#pragma once

namespace vx::contracts {

class Account {
 public:
  virtual ~Account() = default;

  virtual void showGuestPopup() = 0;
  virtual void showFrozenNotice() = 0;
  virtual void blockInvalidToken() = 0;
  // Logs out and goes to the first-run scene.
  virtual void forcedLogout() = 0;
};

}  // namespace vx::contracts

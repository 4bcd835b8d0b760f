// The way into a session and out of it, and what the server can have to say about an account.
#pragma once

#include "contracts/account.h"
#include "ui/sheet.h"

namespace vx::account {

class Accounts : public contracts::Account {
 public:
  static constexpr auto kFirstRunScene = "firstEdit";

  explicit Accounts(App& app) : app_(app) {}

  // Goes from the first-run scene to home, with the profile that has just been stored.
  void enterSession();
  // Leaves nothing of the user on screen or in the history, and goes to the first-run scene.
  void logout();

  void showGuestPopup() override;
  void showFrozenNotice() override;
  void blockInvalidToken() override;
  void forcedLogout() override { logout(); }

 private:
  App& app_;
  ui::Sheet frozenNotice_;
  ui::Sheet tokenBlock_;
};

}  // namespace vx::account

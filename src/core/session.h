// Logging in and out, and what has to happen each time.
#pragma once

#include "contracts/app.h"

namespace vx::core {

class Session {
 public:
  explicit Session(App& app) : app_(app), scope_(app.lifetime()) {}

  // Ends at the next logout: the owner of work that is done for one user.
  Lifetime lifetime() const { return scope_; }

  void login() const { loginActions(); }
  // Runs the logout actions, then forgets the user: the record, its file and the shared state.
  void logout();

  // Both stay registered. A module that keeps one user's data empties it in a logout action.
  CallbackList<> loginActions;
  CallbackList<> logoutActions;

 private:
  App& app_;
  Scope scope_;
};

// Runs `action` for a registered user, and shows anyone else the guest popup.
void guestPermission(App& app, const Action& action);

}  // namespace vx::core

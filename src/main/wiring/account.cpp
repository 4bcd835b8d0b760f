#include "account/accounts.h"
#include "account/first_edit.h"
#include "main/wiring.h"

namespace vx {

void wireAccount(App& app) {
  app.provide<contracts::Account, account::Accounts>();
  addScene<account::FirstEdit>(app, account::Accounts::kFirstRunScene);
}

}  // namespace vx

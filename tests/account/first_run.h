// The first run as a newcomer goes through it, up to the interests page.
#pragma once

#include "support/test_app.h"

namespace vx::test {

// Starts the app, gives a name, and lets the server make the account of uid 3.
inline void createAccountOnFirstRun(TestApp& phone) {
  phone.start();
  phone.tap("account_GetStarted");
  phone.type("Ann");
  phone.submit();
  phone.http()
      .last("/account/create.php")
      .reply(R"({"result":"success","profile":{"uid":3,"token":"t3","status":"1"}})");
}

}  // namespace vx::test

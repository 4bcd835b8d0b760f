// Connects the user's Facebook account: logs in through the phone's library and hands the result to
// the server, which posts for the user from then on.
#pragma once

#include <string>

#include "contracts/app.h"
#include "platform/facebook.h"

namespace vx::sharing {

class FacebookManeger {
 public:
  explicit FacebookManeger(App& app);

  // Logs in also when the account is connected. `endAction` runs once the server has accepted it.
  void connect(Lifetime owner, Action endAction);
  // Invites friends who do not use the app, and logs it when the user went through with it.
  void apprequest();

  std::string facebookRequestData = "0";

 private:
  void postInfo(const FacebookSession& session, const Json& me);

  App& app_;
  Hook<> endAction_;
  Scope attempt_;
};

}  // namespace vx::sharing

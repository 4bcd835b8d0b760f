// Connects the user's Facebook account: logs in through the phone's library and hands the result to
// the server, which posts for the user from then on.
#pragma once

#include <string>

#include "contracts/app.h"
#include "platform/facebook.h"
#include "sharing/network_post.h"

namespace vx::sharing {

class FacebookManeger {
 public:
  explicit FacebookManeger(App& app);

  // Logs in also when the account is connected. `endAction` runs once the server has accepted it.
  void connect(Lifetime owner, Action endAction);
  // These two connect the account first if need be.
  void post(const NetworkPost& share);
  // Opens the editor. `type` is the server's type of a space or of a post; with any other nothing
  // is sent.
  void share(const std::string& type, const std::string& status);
  // Invites friends who do not use the app, and logs it when the user went through with it.
  void apprequest();

  std::string facebookRequestData = "0";

 private:
  void whenConnected(const Action& action);
  void postInfo(const FacebookSession& session, const Json& me);

  App& app_;
  Hook<> endAction_;
  Scope attempt_;
};

}  // namespace vx::sharing

// Connects the user's Facebook account: logs in through the phone's library and hands the result to
// the server, which posts for the user from then on.
#pragma once

#include <optional>
#include <string>

#include "contracts/app.h"
#include "platform/facebook.h"
#include "sharing/network_post.h"

namespace vx::sharing {

class FacebookManeger : public NetworkShares {
 public:
  explicit FacebookManeger(App& app);

  // Logs in also when the account is connected. `endAction` runs once the server has accepted it.
  void connect(Lifetime owner, Action endAction) { login(std::move(owner), std::move(endAction)); }
  void login(Lifetime owner, Action endAction);
  bool checkLogin() const { return app_.userInfoData.connectFacebook; }
  bool loginCheck() const { return checkLogin(); }

  // Logs in and hands the user's record to the server. Without an end action, the one given before
  // still waits, if it has not run yet.
  void facebookLogin(Lifetime owner, Action endAction);
  // Logs in, and keeps the message; nothing more comes of it.
  void facebookPostMsg(const std::string& message);
  // Forgets the last log-in here and in the library.
  void facebookLogOut();

  // These two connect the account first if need be.
  void post(const NetworkPost& share) override;
  // Opens the editor. `type` is the server's type of a space or of a post; with any other nothing
  // is sent.
  void share(const std::string& type, const std::string& status);
  // Invites friends who do not use the app, and logs it when the user went through with it.
  void apprequest();

  std::string facebookRequestData = "0";

 private:
  // What the listener does with the next log-in.
  enum class Command { fetchMe, postMessage, loggedOut };

  void startLogin();
  void whenConnected(const Action& action);
  void postInfo(const FacebookSession& session, const Json& me);

  App& app_;
  Command command_ = Command::loggedOut;
  std::optional<FacebookSession> session_;  // of the last log-in
  std::string textMessage_;
  Hook<> endAction_;
  Scope attempt_;
};

}  // namespace vx::sharing

// Connects the user's Twitter account. The server runs the exchange inside a web page and keeps the
// tokens; the app only watches where that page goes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/app.h"
#include "core/vxnetwork.h"
#include "sharing/network_post.h"
#include "ui/sheet.h"

namespace vx::sharing {

class TwitterManeger : public NetworkShares {
 public:
  explicit TwitterManeger(App& app) : app_(app) {}

  // Does nothing when the account is connected. `endAction` runs when the page ends by itself,
  // with or without a connection, and not when the user backs out of it.
  void connect(Lifetime owner, Action endAction);
  // True when the account is connected; otherwise opens the page and gives false.
  bool login();
  // Only forgets the connection here: the server keeps its tokens until told otherwise.
  void logout() { app_.userInfoData.connectTwitter = false; }
  bool tokenCheck() const { return app_.userInfoData.connectTwitter; }
  bool loginCheck() const { return tokenCheck(); }
  // Follows the official account, once the user's own is connected; a page that ends without a
  // connection sends nothing. `endAction` hears the reply.
  void follow(Lifetime owner, std::function<void(const core::ServerReply&)> endAction = {});
  void follow(Lifetime owner, const Action& endAction) {
    follow(std::move(owner), [endAction](const core::ServerReply&) {
      if (endAction) endAction();
    });
  }
  // Dropped while the account is not connected.
  void post(const NetworkPost& share) override;
  // Opens the editor, once the account is connected. `type` is the template type of a space or of a
  // post; with any other nothing is sent.
  void share(const std::string& type, const std::string& status,
             const std::optional<std::string>& defaultText = {});

 private:
  void whenConnected(Lifetime owner, const Action& action);
  void openPage();
  bool shouldLoad(const std::string& url);

  App& app_;
  ui::Sheet page_;
  Hook<> loginEndAction_;
  // The two values that the page's addresses carried, of which only the presence counts. Each
  // page starts without them, so that an earlier page of the run cannot connect a later one.
  std::optional<std::string> access_token_;
  std::optional<std::string> access_token_secret_;
};

// Splits at each one-character separator; one at the very end adds no empty field. Nothing for an
// empty text or separator.
std::optional<std::vector<std::string>> split(std::string_view text, std::string_view separator);

}  // namespace vx::sharing

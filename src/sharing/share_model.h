// The one way out to Twitter, Facebook and LINE: the share texts, the shares themselves, and the
// user's connections. The server posts to the first two; LINE is a page in the system's browser.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "contracts/app.h"
#include "contracts/sharing.h"
#include "core/vxnetwork.h"
#include "ui/response_popup.h"

namespace vx::sharing {

// A finished share. What is not given is not sent.
struct SharePost {
  std::string type;
  std::optional<std::string> status;
  std::optional<std::string> sub_status;
  std::optional<std::string> comment;
  bool twitter = false;
  bool facebook = false;
  bool line = false;  // in place of the other two
  Action endAction;   // runs when the share has gone through
};

class ShareModel {
 public:
  explicit ShareModel(App& app);

  // Takes `share_comment` of the profile reply.
  void setTemplates(const Json& templates);
  // The filled template of the options' type; nothing when the server has none for it.
  std::optional<std::string> createDefaultCommet(const ShareOptions& options) const;

  // LINE has no account here: it is never connected, and connecting it does nothing.
  bool connectCheck(Sns sns) const;
  // Twitter's flow can also end without a connection; see whenConnected.
  void connect(Lifetime owner, Sns sns, Action endAction = {});
  // Runs `action` now, or after the user has connected the account.
  void whenConnected(Lifetime owner, Sns sns, const Action& action);
  void unconnect(Lifetime owner, Sns sns, Action endAction = {});

  void post(const SharePost& share);
  void createMenu(const ShareOptions& options);
  // Opens the editor for the options' `sns`, which is connected first if need be.
  void sharePopup(const ShareOptions& options, std::optional<std::string> defaultText);
  void apprequest();
  // An invitation to a group, through Twitter or Facebook.
  void invite(Sns sns_type, Action endAction = {});

  // One share can bring two toasts, so each waits for the one before.
  void announce(const ui::ToastOptions& toast);

  // The templates by share type, once the profile has come.
  std::optional<std::map<std::string, std::string>> default_comment;

 private:
  Lifetime session() const;
  void openLine(const SharePost& share);
  void send(std::string url, const core::Fields& fields, std::optional<ui::Toast> toast,
            Action endAction);

  App& app_;
  Group toast_;
};

}  // namespace vx::sharing

// Connects the user's Twitter account. The server runs the exchange inside a web page and keeps the
// tokens; the app only watches where that page goes.
#pragma once

#include <optional>
#include <string>

#include "contracts/app.h"
#include "sharing/network_post.h"
#include "ui/sheet.h"

namespace vx::sharing {

class TwitterManeger {
 public:
  explicit TwitterManeger(App& app) : app_(app) {}

  // Does nothing when the account is connected. `endAction` runs when the page ends by itself,
  // with or without a connection, and not when the user backs out of it.
  void connect(Lifetime owner, Action endAction);
  // Follows the official account, once the user's own is connected.
  void follow(Lifetime owner, Action endAction);
  // Dropped while the account is not connected.
  void post(const NetworkPost& share) const;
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
  // Whether the pages' addresses have carried the two values, which are of no other use. What an
  // earlier page of the run showed still counts.
  bool sawToken_ = false;
  bool sawSecret_ = false;
};

}  // namespace vx::sharing

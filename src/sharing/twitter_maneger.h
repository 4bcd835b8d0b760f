// Connects the user's Twitter account. The server runs the exchange inside a web page and keeps the
// tokens; the app only watches where that page goes.
#pragma once

#include <string>

#include "contracts/app.h"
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

 private:
  void openPage(const std::string& ticket);
  bool shouldLoad(const std::string& url);

  App& app_;
  ui::Sheet page_;
  Hook<> loginEndAction_;
  // Whether this page's addresses have carried the two values, which are of no other use.
  bool sawToken_ = false;
  bool sawSecret_ = false;
};

}  // namespace vx::sharing

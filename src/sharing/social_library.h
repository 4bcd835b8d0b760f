// Connecting a social account from outside the share facade: through the share objects, or through
// the server's own connection page for any network.
#pragma once

#include <string>

#include "contracts/app.h"
#include "ui/page_view.h"

namespace vx::sharing {

class SocialLibrary {
 public:
  explicit SocialLibrary(App& app) : app_(app) {}

  // "twitter" or "facebook", as their share objects connect; any other name does nothing.
  void socialConnectPopup(Lifetime owner, const std::string& network, Action endAction);
  // The server's connection page in a web page. `endAction` runs once the server reports a
  // connection; a refusal, another result or the back key only close the page.
  void socialConnectPopup2(Lifetime owner, const std::string& network, Action endAction);

 private:
  bool shouldLoad(const std::string& url);

  App& app_;
  ui::WebPage page_;
  std::string network_;
  Hook<> endAction_;
};

}  // namespace vx::sharing

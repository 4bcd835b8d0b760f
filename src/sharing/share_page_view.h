// The share page: the server's banner, a prepared text, and buttons for Twitter and LINE.
#pragma once

#include <string>

#include "contracts/app.h"
#include "sharing/share_controls.h"

namespace vx::sharing {

struct SharePageOptions {
  std::string type = "Advertisement";  // of the text, the share and the banner
  Action shareEndAction;               // runs after a tweet has been sent off
};

// Lives in the group that it draws into.
class SharePageView {
 public:
  SharePageView(App& app, const Group& group, SharePageOptions options);

 private:
  void showBanner(const Group& group, const std::string& layout) const;
  void setText(const std::string& text);
  void edit();
  void share(bool line);

  App& app_;
  SharePageOptions options_;
  Group underArea_;
  TextCard card_;
  std::string text_;  // what is shown and sent
};

}  // namespace vx::sharing

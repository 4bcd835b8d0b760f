// The body of the invitation page: the server's banner, the user's invite code with the buttons
// that share it, and the Facebook request for friends who have no code.
#pragma once

#include "contracts/app.h"
#include "contracts/sharing.h"
#include "platform/display/native_views.h"

namespace vx::sharing {

class InviteMainPageView {
 public:
  explicit InviteMainPageView(App& app) : app_(app) {}

  // Clears the fields for a new page.
  void reset();
  // Builds the page into `parent` and asks for both banners.
  Group createPage(const Group& parent);

 private:
  void addCodeBox();
  void showCodeBox(bool editing) const;
  void addShareButtons(double y);
  void addNoCodeArea(double y);
  void shareCode(Sns sns) const;

  App& app_;
  Group insentiveGroup_;
  Group underArea_;
  Group noCodeInsentiveGroup_;
  Group noCodeUnderArea_;
  Text codeText_;
  TextField codeBox_;
  Shape catcher_;
};

}  // namespace vx::sharing

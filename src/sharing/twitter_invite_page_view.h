// A full-screen list of the user's Twitter friends, loaded a page at a time as it scrolls, from
// which the chosen ones are invited.
#pragma once

#include "contracts/app.h"
#include "platform/display/scroll_view.h"
#include "ui/sheet.h"

namespace vx::sharing {

class TwitterInvitePageView {
 public:
  explicit TwitterInvitePageView(App& app) : app_(app) {}

  // Slides the list in and loads its first page.
  void createPage();

 private:
  void loadPage();
  void addRows();

  App& app_;
  ui::Sheet page_;
  ScrollView usersArea_;
  double usersCellY_ = 0;
};

}  // namespace vx::sharing

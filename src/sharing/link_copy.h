// The sheet that shows the web address of a user's page, to copy it.
#pragma once

#include "contracts/app.h"
#include "platform/display/native_views.h"
#include "ui/sheet.h"

namespace vx::sharing {

class LinkCopy {
 public:
  explicit LinkCopy(App& app) : app_(app) {}

  // Slides the sheet up and asks the server for the link once it is in place.
  void open(UserId target_uid);
  void destory();

 private:
  void createLink(UserId target_uid);
  void createBox(const std::string& link);

  App& app_;
  ui::Sheet sheet_;
  Group content_;
  Point fieldCentre_;  // where the link box lies
  TextField box_;
};

}  // namespace vx::sharing

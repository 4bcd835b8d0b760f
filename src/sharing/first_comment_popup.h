// Offers to tweet about the user's first post of the day.
#pragma once

#include "contracts/app.h"
#include "platform/display/native_views.h"
#include "ui/sheet.h"

namespace vx::sharing {

class FirstCommentPopup {
 public:
  explicit FirstCommentPopup(App& app) : app_(app) {}

  void open();

 private:
  void post() const;

  App& app_;
  ui::Sheet sheet_;
  TextField box_;
};

}  // namespace vx::sharing

// The share sheet: offers to share what the user has just made. One is open at a time.
#pragma once

#include "contracts/app.h"
#include "contracts/sharing.h"
#include "ui/sheet.h"

namespace vx::sharing {

class CommentShare {
 public:
  explicit CommentShare(App& app) : app_(app) {}

  // While a sheet is open this only closes it. `owner` guards the options' callbacks.
  void createPopup(Lifetime owner, ShareOptions options);

 private:
  App& app_;
  ui::Sheet sheet_;
};

}  // namespace vx::sharing

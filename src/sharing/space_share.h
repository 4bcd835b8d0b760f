// The older share popup for an open space or a post: a message, the networks to send it to, and a
// LINE button; and a bottom menu of the three networks. The share sheet and the facade's menu are
// today's ways to the same ends, and nothing in the app opens these.
#pragma once

#include <optional>
#include <string>

#include "contracts/app.h"
#include "contracts/sharing.h"
#include "ui/sheet.h"

namespace vx::sharing {

class SpaceShare {
 public:
  explicit SpaceShare(App& app) : app_(app) {}

  // Opens the popup, or closes the one that is open. Without options it shares the open space
  // on show.
  void createPopup(const std::optional<ShareOptions>& options = std::nullopt);
  void createMenu(const ShareOptions& options);

 private:
  void drawNetworks();
  void editText();
  void share();

  App& app_;
  ShareOptions options_;
  ui::Sheet popup_;
  Group networks_;
  Text message_;
  std::string text_;
};

}  // namespace vx::sharing

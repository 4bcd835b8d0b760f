// Remembers what would have been shared: `app().provide<contracts::Sharing, SpiedSharing>()`.
#pragma once

#include <vector>

#include "contracts/sharing.h"

namespace vx::test {

struct SpiedSharing : contracts::Sharing {
  void createMenu(const ShareOptions& options) override { menus.push_back(options); }
  void createPopup(Lifetime, const ShareOptions& options) override { sheets.push_back(options); }
  void firstCommentPopup() override {}
  std::optional<std::string> defaultComment(const std::string&) override { return std::nullopt; }
  void userLinkSheet(UserId) override {}
  bool connectCheck(Sns) override { return false; }
  void connect(Lifetime, Sns, Action) override {}
  void unconnect(Lifetime, Sns, Action) override {}

  std::vector<ShareOptions> menus;
  std::vector<ShareOptions> sheets;
};

}  // namespace vx::test

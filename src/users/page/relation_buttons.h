// What can be done about another user from their page: message, login alert, follow, and the menu
// with report and block.
#pragma once

#include <optional>
#include <string>

#include "contracts/app.h"

namespace vx::users {

class RelationButtons {
 public:
  // To be attached to `row`, whose origin is the middle of its left edge. The menus that the
  // buttons open go when `visit` ends.
  RelationButtons(App& app, const Group& row, const Group& titleBar, const ProfileRecord& profile,
                  Lifetime visit);

 private:
  void changeBtn();
  void toggleRelation();
  void togglePush();
  void openMenu() const;

  App& app_;
  const Group row_;
  const Lifetime visit_;
  const UserId uid_;
  const std::string username_;
  std::optional<bool> following_;
  bool push_;
};

}  // namespace vx::users

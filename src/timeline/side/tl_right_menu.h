// A narrow panel beside the timeline: a button to the timeline's settings, and a box of users
// recommended to the signed-in user, each row leading to that user's page.
#pragma once

#include "contracts/app.h"

namespace vx::timeline {

class TlRightMenu {
 public:
  static constexpr double kWidth = 158;
  static constexpr double kRowHeight = 63;

  explicit TlRightMenu(App& app) : app_(app) {}

  // Takes away a panel made before. The rows come with set().
  Group create(const Group& parent);
  void set() { setUser(); }
  // Asks for the users again and fills the box anew.
  void setUser();
  void update() {}

  // As many as fit the screen.
  int rowCount() const;

 private:
  void addRow(int index, const Json& user);

  App& app_;
  Owned<Group> group_;
  Group userGroup_;
};

}  // namespace vx::timeline

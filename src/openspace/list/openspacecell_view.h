// The list row of an open space, which a tap enters.
#pragma once

#include "openspace/list/space_cell.h"

namespace vx::openspace {

// Lives in the group that it draws into.
class OpenspacecellView {
 public:
  OpenspacecellView(App& app, const Group& cell, const OpenSpaceRecord& record);

  // Draws anew who is present.
  void reload(const OpenSpaceRecord& record) const;

 private:
  App& app_;
  Group present_;
};

}  // namespace vx::openspace

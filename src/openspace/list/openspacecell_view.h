// The list row of an open space, which a tap enters.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "openspace/list/space_cell.h"

namespace vx::openspace {

// Lives in the group that it draws into.
class OpenspacecellView {
 public:
  OpenspacecellView(App& app, const Group& cell, const OpenSpaceRecord& record);

  // Draws anew who is present, if that has changed: the list asks every half minute.
  void reload(const OpenSpaceRecord& record);

 private:
  App& app_;
  Group present_;
  std::optional<std::vector<std::string>> shownFaces_;
};

}  // namespace vx::openspace

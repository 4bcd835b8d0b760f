// What a list shows in place of its rows when it has none.
#pragma once

#include <string>

#include "contracts/app.h"

namespace vx::ui {

struct EmptyStateOptions {
  Group group;
  Point position;  // of the centre
  std::string image;
  std::string title;
  std::string message;
};

// A picture above a title and a line of explanation, each of which may be left out.
Group newEmptyState(const EmptyStateOptions& options);

}  // namespace vx::ui

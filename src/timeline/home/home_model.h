// Remembers, for each user, which of home's tabs was shown last.
#pragma once

#include "contracts/app.h"

namespace vx::timeline {

enum class HomeTab { portal = 1, spaces, timeline };

// Nothing unless `number` is 1, 2 or 3.
std::optional<HomeTab> readHomeTab(const Json& number);

class HomeModel {
 public:
  explicit HomeModel(App& app) : app_(app) {}

  // The space lists, unless the user's file names another tab.
  HomeTab getId() const;
  void setId(HomeTab id) const;

 private:
  App& app_;
};

}  // namespace vx::timeline

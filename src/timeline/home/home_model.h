// Remembers, for each user, which of home's tabs was shown last.
#pragma once

#include "contracts/app.h"

namespace vx::timeline {

enum class HomeTab { portal = 1, spaces, timeline };

// Nothing unless `number` is 1, 2 or 3.
std::optional<HomeTab> readHomeTab(const Json& number);

struct HomeModelEvent {
  enum class Name { getId, setId, saveId };
  Name name;
  HomeTab id;  // what was read, asked for or written
};

class HomeModel : public Vxobject<HomeModelEvent> {
 public:
  explicit HomeModel(App& app) : app_(app) {}

  void init() { getId(); }
  // Reads the signed-in user's file into `id`: the space lists, unless it names another tab.
  HomeTab getId();
  // Writes the tab only when it differs from `id`; one that is no tab is taken for the space
  // lists and written nowhere.
  void setId(HomeTab tab);
  void saveId(HomeTab tab);

  HomeTab id = HomeTab::spaces;

 private:
  App& app_;
};

}  // namespace vx::timeline

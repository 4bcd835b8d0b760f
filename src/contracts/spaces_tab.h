// What home asks of its second tab, the lists of open spaces and groups, with random matching.
#pragma once

#include <string>

#include "contracts/not_built_yet.h"
#include "platform/display/display.h"

namespace vx::contracts {

class SpacesTab {
 public:
  virtual ~SpacesTab() = default;

  // Builds the page and its Space / Group bar. `page` has the screen's coordinates and lies under
  // the title bar; the origin of `tabMenu` is that bar's bottom left corner, (0, SH + 90). Both
  // end with the home scene, so the page's lifetime owns the lists and the matching listeners.
  virtual void create(const Group& /*page*/, const Group& /*tabMenu*/) {
    notBuiltYet("spaces tab");
  }
  // The tab is shown for the first time: loads the open spaces behind a loading box.
  virtual void first() { notBuiltYet("spaces tab"); }
  // Home was entered: reloads the lists that were marked as changed.
  virtual void homeEntered() { notBuiltYet("spaces tab"); }
  // The periodic refresh of the rows on show.
  virtual void update() { notBuiltYet("spaces tab"); }
  virtual void scrollToTop() { notBuiltYet("spaces tab"); }
  virtual void reloadUnreadNum(int /*count*/) { notBuiltYet("spaces tab"); }
};

}  // namespace vx::contracts

// What home asks of its second tab, the lists of open spaces and groups, with random matching.
#pragma once

#include <string>

#include "platform/display/display.h"

namespace vx::contracts {

class SpacesTab {
 public:
  virtual ~SpacesTab() = default;

  // Builds the page and its Space / Group bar. `page` has the screen's coordinates and lies under
  // the title bar; the origin of `tabMenu` is that bar's bottom left corner, (0, SH + 90). Both
  // end with the home scene, so the page's lifetime owns the lists and the matching listeners.
  virtual void create(const Group& page, const Group& tabMenu) = 0;
  // The tab is shown for the first time: loads the open spaces behind a loading box.
  virtual void first() = 0;
  // Home was entered: reloads the lists that were marked as changed.
  virtual void homeEntered() = 0;
  // The periodic refresh of the rows on show.
  virtual void update() = 0;
  virtual void scrollToTop() = 0;
  virtual void reloadUnreadNum(int count) = 0;
};

}  // namespace vx::contracts

// What home asks of its second tab, the lists of open spaces and groups, with random matching.
#pragma once

#include <string>

#include "contracts/not_built_yet.h"
#include "platform/display/display.h"

namespace vx::contracts {

class SpacesTab {
 public:
  virtual ~SpacesTab() = default;

  // Builds the page and its Space / Group bar, for as long as the page's group lives.
  virtual void create(const Group& /*page*/, const Group& /*tabMenu*/) {
    notBuiltYet("spaces tab");
  }
  // The tab is shown for the first time: loads the lists.
  virtual void first() { notBuiltYet("spaces tab"); }
  // Home was entered: reloads the lists that were marked as changed.
  virtual void homeEntered() { notBuiltYet("spaces tab"); }
  // The periodic refresh of the rows on show.
  virtual void update() { notBuiltYet("spaces tab"); }
  virtual void scrollToTop() { notBuiltYet("spaces tab"); }
  virtual void reloadUnreadNum(int /*count*/) { notBuiltYet("spaces tab"); }
};

}  // namespace vx::contracts

// Home's first tab, which shows the portal when the model has it.
#pragma once

#include "discovery/portal_model.h"
#include "platform/display/scroll_view.h"

namespace vx::discovery {

// Lives as long as `page`.
class PortalView {
 public:
  PortalView(App& app, const Group& page);

  void scrollToTop() const { scrollView_.scrollToStart(100); }

 private:
  void show(const std::optional<std::string>& layout);

  App& app_;
  ScrollView scrollView_;
  Group loading_;
};

}  // namespace vx::discovery

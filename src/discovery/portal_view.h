// Home's first tab, which shows the portal when the model has it.
#pragma once

#include "discovery/portal_model.h"
#include "discovery/portal_section.h"
#include "platform/display/scroll_view.h"

namespace vx::discovery {

// Lives as long as `page`.
class PortalView {
 public:
  PortalView(App& app, const Group& page);

  void scrollToTop() const { scrollView_.scrollToStart(100); }
  // Shows the loading box again, over all but the top of the page.
  void loading();

 private:
  void show(const std::optional<Json>& layout);

  App& app_;
  // The bands of the portal before the server laid it out, which it no longer shows.
  PortalSection playlist_;
  PortalSection illust_;
  PortalSection timeline_;
  PortalSection hotuser_;
  PortalSection tag_;
  Group page_;
  ScrollView scrollView_;
  Group loading_;
};

}  // namespace vx::discovery

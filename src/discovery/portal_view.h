// Home's first tab, which shows the portal when the model has it.
#pragma once

#include "discovery/portal_model.h"
#include "discovery/portal_section.h"
#include "platform/display/scroll_view.h"

namespace vx::discovery {

// Lives as long as `page`.
class PortalView {
 public:
  // Builds the tab at once (`create`) and shows each page that the model brings.
  PortalView(App& app, const Group& page);

  // Builds the tab's content again: a new scroll view under its loading box, in place of the
  // one an earlier call made.
  Group create();
  void scrollToTop() const {
    if (scrollView_) scrollView_.scrollToStart(100);
  }
  // Shows the loading box again, over all but the top of the page.
  void loading();

 private:
  void show(const Json& layout);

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
  // The page on show, kept until the next one is laid out.
  Group shown_;
};

}  // namespace vx::discovery

// Random matching from start to end: the overlay, the search behind it, and the way into the timed
// space that it finds.
#pragma once

#include <memory>
#include <optional>

#include "contracts/app.h"
#include "openspace/matching/matching_model.h"
#include "openspace/matching/matching_view.h"
#include "ui/sheet.h"

namespace vx::openspace {

// The page that hosts the search: it follows the events of both matching modules for as long as
// it lives. A tap on the matching row opens the overlay, with a new model that starts searching.
// The overlay and its search go with the host.
class MatchingHost {
 public:
  MatchingHost(App& app, Lifetime host);

 private:
  void tapCell();
  void finished(const MatchingEvent& event);
  void retry();

  App& app_;
  const Lifetime host_;
  std::shared_ptr<MatchingModel> model_;
  ui::Sheet overlay_;
  std::optional<MatchingView> view_;
};

}  // namespace vx::openspace

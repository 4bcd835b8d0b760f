// A stand-in for the list of open spaces while it loads: grey rows where the spaces will stand.
// A sideways swipe over it is handed to the owner.
#pragma once

#include "contracts/app.h"
#include "platform/display/scroll_view.h"

namespace vx::openspace {

class OpenspacelistView {
 public:
  explicit OpenspacelistView(App& app) : app_(app) {}

  // A list that fills `parent`'s screen.
  ScrollView create(const Group& parent) const;

  Hook<> focusSwipeFilter;

 private:
  App& app_;
};

}  // namespace vx::openspace

// The bar at the foot of a room, of an open space or of a group: record, text voice and stamps.
#pragma once

#include "contracts/app.h"

namespace vx::openspace {

// The hidden filters that the tools show, for the room to enter in the shared state.
struct PostingFilters {
  DisplayObject reply;
  DisplayObject setVoice;
};

struct PostingToolsOptions {
  bool registeredOnly = false;  // a guest gets the guest popup from the stamps and the text voice
};

// Resets the record button, so set its hooks afterwards. The bar leaves the right third free.
PostingFilters addPostingTools(App& app, const Group& room, PostingToolsOptions options = {});

}  // namespace vx::openspace

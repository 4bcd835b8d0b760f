// The tools with which a room is posted to, of an open space or of a group: record, text voice and
// stamps.
#pragma once

#include "contracts/app.h"

namespace vx::openspace {

// The hidden filters that the tools show, for the room to enter in the shared state.
struct PostingFilters {
  DisplayObject reply;
  DisplayObject setVoice;
};

// The top-left corners of the tools.
struct ToolPlaces {
  Point stamp;
  Point textVoice;
  Point recorder;
};

struct PostingToolsOptions {
  bool registeredOnly = false;  // a guest gets the guest popup from the stamps and the text voice
  // A white bar behind the tools, which then leave the right third free, as the rooms have them.
  // A screen without the bar gives its own places.
  bool bar = true;
  ToolPlaces places;
  const char* stampImage = "Images/stampBtn.png";
  const char* textVoiceImage = "Images/textVoiceBtn.png";
  bool recorderCatcher = false;  // an area as large as the recorder that swallows touches
};

// The bar along the bottom of a room.
PostingToolsOptions roomToolsBar(App& app);

// Resets the record button, so set its hooks afterwards.
PostingFilters addPostingTools(App& app, const Group& room);
PostingFilters addPostingTools(App& app, const Group& room, PostingToolsOptions options);

}  // namespace vx::openspace

// The face of one playlist: cover, seek bar, buttons and voices. It follows the PlaylistModel.
#pragma once

#include "contracts/app.h"
#include "playback/playlist_record.h"

namespace vx::playback {

struct PlaylistPageOptions {
  Group group;
  PlaylistPageRecord record;
  Action onPrevious;
  Action onNext;
};

void newPlaylistPage(App& app, const PlaylistPageOptions& options);

}  // namespace vx::playback

// Playlists and their tracks, as the server describes them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/ads.h"
#include "contracts/ids.h"
#include "platform/json.h"

namespace vx::playback {

struct PlaylistRecord {
  PlaylistId playlist_id;
  std::optional<std::string> title;
  std::string bgi;            // the cover's URL
  double duration_num = 0;    // seconds
  std::string duration_text;  // the same, as the server wrote it
  std::string link;
  int play_count = 0;
  std::vector<std::string> users;  // the icons of those whose voices it holds

  // Skips whatever is not a playlist.
  static std::vector<PlaylistRecord> readList(const Json& json);
};

struct PlaylistVoiceRecord {
  int track = 0;  // from 1
  PostId player_id;
  std::string status;         // the voice's URL
  double duration = 0;        // seconds
  double duration_count = 0;  // the playlist's elapsed time where this track starts

  static std::vector<PlaylistVoiceRecord> readList(const Json& json);
};

// What a playlist's page shows.
struct PlaylistPageRecord {
  PlaylistRecord playlist;
  std::vector<AffiliateItem> affiliates;

  static std::optional<PlaylistPageRecord> read(const Json& reply);
};

}  // namespace vx::playback

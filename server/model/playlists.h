// Playlists: timeline voices in a fixed order under a title and a cover.
#pragma once

#include <string>
#include <vector>

#include "server/http/call.h"

namespace server {

struct Track {
  Id mid = 0;
  std::string voice;
  double duration = 0;
  std::string userIcon;
};

struct Playlist {
  Id id = 0;
  // In the caller's language.
  std::string title;
  std::string cover;
  std::int64_t playCount = 0;
  // Without the voices of users across a block.
  std::vector<Track> tracks;

  double duration() const;
};

struct NewPlaylist {
  Localized title;
  // The language that its voices speak.
  std::string language;
  std::string cover;
  std::vector<Id> posts;
};

void createPlaylist(const World& world, const NewPlaylist& playlist);

// Refuses the request with "playlist not found".
Playlist requirePlaylist(const Call& call, Id id);

// Those in the caller's language come first.
std::vector<Playlist> listPlaylists(const Call& call, int count, std::int64_t skipped = 0);

}  // namespace server

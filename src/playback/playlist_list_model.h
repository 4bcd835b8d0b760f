// Asks for the list of playlists, page by page. Every answer also feeds the ring from which the
// next and previous playlists are taken.
#pragma once

#include <vector>

#include "contracts/app.h"
#include "playback/playlist_record.h"

namespace vx::playback {

// Sent app-wide after each first page.
struct PlaylistListEvent {
  static constexpr auto name = "playlistList_model-request";
  std::vector<PlaylistRecord> data;
};

// The app's one list model: `app.get<PlaylistListModel>().first()` fills the ring.
class PlaylistListModel {
 public:
  explicit PlaylistListModel(App& app);

  void first();
  // Asks for the page after the last one asked for. Does nothing while a page is on its way.
  void more();
  // The first page again, for newly made playlists: it keeps the page count, and sends no event.
  void newly();

  Hook<const std::vector<PlaylistRecord>&> firstResponse;
  Hook<const std::vector<PlaylistRecord>&> moreResponse;
  Hook<const std::vector<PlaylistRecord>&> newlyResponse;
  Hook<> failed;

 private:
  using Listener = std::function<void(const std::vector<PlaylistRecord>&)>;
  // A list request of the type "first", "new" or "more".
  void request(std::string_view type, Listener listener);

  App& app_;
  Scope request_;
};

}  // namespace vx::playback

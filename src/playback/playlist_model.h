// The one playlist that is loaded: its tracks, which arrive in batches and play one after another,
// and the ring of known playlists that leads on from it.
#pragma once

#include <map>
#include <vector>

#include "playback/playlist_record.h"
#include "playback/track_queue.h"

namespace vx::playback {

class PlaylistModel {
 public:
  using Status = TrackQueue::Status;
  // Gets nothing when the playlist could not be had.
  using PageListener = std::function<void(std::optional<PlaylistPageRecord>)>;

  explicit PlaylistModel(App& app);

  void requestPage(Lifetime owner, PlaylistId id, PageListener listener);

  // Adds the playlists that are new to the ring.
  void createListTable(const std::vector<PlaylistRecord>& playlists);
  // These end the playback and ask for a neighbour's page; with an empty ring, for the own again.
  void nextList(Lifetime owner, PageListener listener);
  void prevList(Lifetime owner, PageListener listener);

  // Plays a playlist from its first track, after a moment for its page to slide in.
  void start(PlaylistId id);
  void finalize();
  void pause();
  // After finalize() this starts the playlist anew.
  void resume();
  // Goes on with the track that lies at `fraction` of the playlist; 1 ends it.
  void seek(double fraction);

  PlaylistId pl_id() const { return pl_id_; }
  Status pl_status() const { return queue_.status(); }
  // How far the cursor is through the tracks, from 0 to 1.
  double progress() const;
  double elapsedSeconds() const;
  bool isLoading() const { return queue_.isLoading(); }

  // Runs when any of the four above may have changed.
  Hook<> changed;
  // Runs when the last track has ended.
  Hook<> callNextListener;

 private:
  void changeList(Lifetime owner, PlaylistId id, PageListener listener);
  void requestTracks(int num, bool update = false);
  void requestListener(int num, const Json& playlist);

  App& app_;
  std::vector<PlaylistId> pl_idList_;
  PlaylistId pl_id_;
  std::map<int, PlaylistVoiceRecord> pl_list_;  // by track number
  Timer clock_;                                 // runs from the start of the current track
  TrackQueue queue_;
  Scope scope_;
};

}  // namespace vx::playback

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

  // One request of the three that the playlists know, by its `view`: "list" (the list of
  // playlists, page by page), "page" (one playlist's page) or none (its tracks).
  struct RequestOptions {
    Lifetime owner;
    std::optional<PlaylistId> playlist_id;
    std::optional<int> num;
    // For the list: "first" starts the page count over, "more" asks for the next page.
    std::string_view type;
    std::optional<int> update;
    std::string_view view;
    // Gets the answer, or the absent value when none came. None: requestListener().
    std::function<void(const Json& reply)> listener;
  };

  explicit PlaylistModel(App& app);

  void request(RequestOptions options);
  void requestPage(Lifetime owner, PlaylistId id, PageListener listener);

  // Adds the playlists that are new to the ring.
  void createListTable(const std::vector<PlaylistRecord>& playlists);
  // These end the playback and ask for a neighbour's page; with an empty ring, for the own again.
  void nextList(Lifetime owner, PageListener listener);
  void prevList(Lifetime owner, PageListener listener);

  // Plays a playlist from its first track, after a moment for its page to slide in:
  // finalize(), initialize() and refresh(), then setAudio(true).
  void start(PlaylistId id);
  // Puts the cursor before the first track and counts what follows as played from a playlist.
  void initialize();
  // Stops the sound and the clock.
  void finalize();
  // Forgets the loaded tracks and the cursor; the next answer starts the playback.
  void refresh();
  void pause();
  // After finalize() this starts the playlist anew.
  void resume();
  // Goes on with the track that lies at `fraction` of the playlist; 1 ends it.
  void seek(double fraction);

  // Keeps a track that a play answer brought.
  void setList(const PlaylistVoiceRecord& voice);
  void removeList();
  // Goes on with the next track, asks for it, or ends the playlist; `first` asks for the first
  // tracks instead.
  void setAudio(bool first = false);
  // Downloads and plays a track that has come, as the cursor's.
  void play(int track) { queue_.play(track); }
  // Places the knob, where the page has one, for the cursor.
  void setSeek() const;

  // The elapsed-time clock: addTimer() is its once-a-second step; the others act on every clock
  // (removeTimer) or on the newest one.
  void addTimer();
  void removeTimer();
  void pauseTimer() const;
  void resumeTimer() const;

  // The seek knob of the page on show, placed by setSeek().
  Group pl_controller;

  PlaylistId pl_id() const { return pl_id_; }
  int nowTrack() const { return queue_.nowTrack(); }
  int lastCom() const { return queue_.lastCom(); }
  int pl_sum() const { return queue_.sum(); }
  int pl_pageNum() const { return pl_pageNum_; }
  bool hasTrack(int track) const { return pl_list_.contains(track); }
  Status pl_status() const { return queue_.status(); }
  double elapsedSeconds() const;
  bool isLoading() const { return queue_.isLoading(); }
  // True from a release of the knob until the next play answer or the next batch asked ahead.
  bool pl_isSeek() const { return queue_.isSeek(); }
  // The player of the last track download that completed.
  const recording::AudioPlayerPtr& pl_player() const { return queue_.player(); }
  // Drawn each time a track is started; a download that began under another does not play.
  std::uint32_t downloadToken() const { return queue_.downloadToken(); }
  // While on, the end of a track does not advance the playlist.
  bool holdFlag() const { return queue_.hold(); }

  // Runs when any of the four above may have changed.
  Hook<> changed;
  // Runs when the last track has ended.
  Hook<> callNextListener;

 private:
  void changeList(Lifetime owner, PlaylistId id, PageListener listener);
  void askForPage(Lifetime owner, PlaylistId id, bool update, PageListener listener);
  void requestTracks(int num, bool update = false);
  void requestListener(int num, const Json& playlist);

  App& app_;
  std::vector<PlaylistId> pl_idList_;
  PlaylistId pl_id_;
  int pl_pageNum_ = 1;                          // the page of the list last asked for
  std::map<int, PlaylistVoiceRecord> pl_list_;  // by track number
  std::vector<Timer> timers_;                   // the elapsed-time clocks, newest last
  int seconds_ = 0;                             // counted since the current track started
  TrackQueue queue_;
  Scope scope_;
};

}  // namespace vx::playback

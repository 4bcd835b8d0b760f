// Tracks that arrive in numbered batches and play one after another: the cursor, the track that
// is waited for, the batch asked for ahead, and the seek. The playlists and the player of a
// space's past posts differ only in how they ask for a batch and in what they note of a track.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "playback/sound.h"

namespace vx::playback {

struct Track {
  int track = 0;  // from 1
  PostId id;
  std::string url;
  double duration = 0;    // seconds
  std::string userimage;  // of the poster, where a player shows them
  std::string username;
};

class TrackQueue {
 public:
  enum class Status { stop, play, pause };
  // Asks for the tracks after `num`; the owner hands the answer to answered().
  using Request = std::function<void(int num)>;

  TrackQueue(App& app, Lifetime owner, Request request);

  // Plays from the first track, once a batch has been answered: finalize(), initialize() and
  // refresh() in turn.
  void begin();
  // Puts the cursor before the first track. A player that is still out no longer leads on.
  void initialize();
  // Stops, and forgets the number of tracks. A request or download that is still out no longer
  // counts.
  void finalize();
  // Forgets the tracks and the cursor, ready to play from the first track that arrives.
  void refresh();
  void pause();
  // Plays a track that arrived during the pause.
  void resume();
  // Goes on with the track after `cursor`. At the end, or beyond it, the queue ends.
  void playFrom(int cursor);

  // Keeps a track that an answer brought; it becomes the last one received.
  void setList(const Track& track);
  void removeList();
  // The answer to a request for the tracks after `num`, once its tracks are in setList(): whether
  // it came at all, and the number of all tracks when the answer tells it.
  void answered(int num, bool received, std::optional<int> sum);
  // Goes on with the track after the cursor, asks for it when it has not come yet, asks ahead
  // when the cursor nears the last track received, and at the end runs `ended`.
  void setAudio();
  // Downloads and plays a track that has come: setAudio() gives it the cursor.
  void play(int track);

  Status status() const { return status_; }
  int nowTrack() const { return nowTrack_; }
  int sum() const { return sum_; }
  int lastCom() const { return lastCom_; }
  bool hasTrack(int track) const { return list_.contains(track); }
  // For the owner's requests: it ends with finalize().
  Lifetime requests() const { return playback_; }
  const std::optional<Track>& current() const { return current_; }
  bool isLoading() const { return awaitsTrack_ || sound_.state() == Sound::State::loading; }
  // From a seek until the next answer, or until the next batch is asked for ahead.
  bool isSeek() const { return isSeek_; }
  // The player of the latest download of the current track that completed; it outlives the track.
  const recording::AudioPlayerPtr& player() const { return player_; }
  // Drawn anew each time a track is started, and dropped by finalize(): a download that completes
  // under another token plays nothing.
  std::uint32_t downloadToken() const { return downloadToken_; }
  // While on, the end of a track does not lead on: from initialize() or finalize() until a seek
  // or the completed download of the current track.
  bool hold() const { return hold_; }

  Hook<> changed;              // any of the above may have changed
  Hook<> ended;                // the last track has ended
  Hook<const Track&> started;  // a track began to sound
  Hook<const Track&> left;     // a track is left, played or not

 private:
  void handleTrack(Sound::Phase phase);
  void leaveTrack();

  App& app_;
  const Request request_;
  Status status_ = Status::stop;
  std::map<int, Track> list_;  // by track number
  int sum_ = 0;
  int nowTrack_ = 0;          // the track that plays or played last
  int lastCom_ = 0;           // the last track of the latest batch
  bool awaitsTrack_ = false;  // the track after the cursor has been asked for
  bool isSeek_ = false;
  bool hold_ = false;
  std::uint32_t downloadToken_ = 0;
  std::uint32_t heldToken_ = 0;  // the token under which the current track was started
  recording::AudioPlayerPtr player_;
  std::optional<Track> current_;
  Sound sound_;
  Scope playback_;
};

}  // namespace vx::playback

// Extra voices that sound together over a card's own: the takes that were dubbed over a post.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contracts/app.h"
#include "playback/sound.h"

namespace vx::playback {

using TrackId = Id<struct TrackTag>;

// A voice to download, or a local file.
struct AudioTrack {
  std::string url;
  std::string filename;
  Dir dir = Dir::temporary;
};

// Dispatched on the player for each track that becomes ready, after each prepare().
struct OverlaidTrackDownloaded {
  static constexpr auto name = "downloaded";
  TrackId id;
};

// Dispatched on the player when a track's download or playback fails.
struct OverlaidPlayerCardDownload {
  static constexpr auto name = "overlaid_player_card-download";
  std::string reason;
};

// A track that cannot be downloaded or played is left out, and the rest play without it.
class OverlaidPlayer : public EventDispatcher {
 public:
  enum class Status { none, initialized, prepared, started, finished };

  // Every track stops when `owner` ends, which must be no later than this object.
  OverlaidPlayer(App& app, Lifetime owner);
  ~OverlaidPlayer();

  // Hears `initialized` for each added track, then `started` and `finished` for the whole group.
  void addHundler(std::function<void(Status)> hundler) { hundler_ = std::move(hundler); }

  // The group plays again only after the next prepare().
  TrackId addAudio(AudioTrack source);
  // A track that sounds goes on to its end, and the status stays as it is.
  void popAudio(TrackId id);
  void prepare();

  // On a phone of the other kind a local file sounds through the simple sound, and counts as
  // started at once.
  void play();
  void stop();
  void pause();
  void resume();
  // Moves every track to `position`, in seconds.
  void seek(double position) const;

  Status status() const { return status_; }
  int count() const { return static_cast<int>(list_.size()); }
  // Tracks whose sound is ready.
  int downlaoded_count() const;
  // Of the track added last; empty for a local file.
  const std::string& url() const { return url_; }
  // From an accepted play() until the last track has ended.
  bool isRunning() const { return running_; }

 private:
  struct Track;

  void load(TrackId id, Track& track);
  void playSimply(Track& track);
  void heard(Track& track, Sound::Phase phase);
  void changed(Track& track);
  void update();
  void report(Status status);

  App& app_;
  Lifetime owner_;
  std::map<TrackId, std::unique_ptr<Track>> list_;
  std::vector<std::unique_ptr<Track>> popped_;  // taken off while they sounded
  TrackId lastId_;
  Status status_ = Status::none;
  std::string url_;
  bool running_ = false;
  std::function<void(Status)> hundler_;
};

}  // namespace vx::playback

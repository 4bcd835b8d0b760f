// Extra voices that sound together over a card's own: the takes that were dubbed over a post.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "contracts/app.h"

namespace vx::playback {

using TrackId = Id<struct TrackTag>;

// A voice to download, or a local file.
struct AudioTrack {
  std::string url;
  std::string filename;
  Dir dir = Dir::temporary;
};

// A track that cannot be downloaded or played is left out, and the rest play without it.
class OverlaidPlayer {
 public:
  enum class Status { none, initialized, prepared, started, finished };

  // Every track stops when `owner` ends, which must be no later than this object.
  OverlaidPlayer(App& app, Lifetime owner);
  ~OverlaidPlayer();

  // Hears `initialized` for each added track, then `started` and `finished` for the whole group.
  void addHundler(std::function<void(Status)> hundler) { hundler_ = std::move(hundler); }

  // The group plays again only after the next prepare().
  TrackId addAudio(AudioTrack source);
  void popAudio(TrackId id);
  void prepare();

  void play();
  void stop();
  void pause();
  void resume();

  Status status() const { return status_; }
  int count() const { return static_cast<int>(list_.size()); }
  // From an accepted play() until the last track has ended.
  bool isRunning() const { return running_; }

 private:
  struct Track;

  void load(Track& track);
  void update();
  void report(Status status);

  App& app_;
  Lifetime owner_;
  std::map<TrackId, std::unique_ptr<Track>> list_;
  TrackId lastId_;
  Status status_ = Status::none;
  bool running_ = false;
  std::function<void(Status)> hundler_;
};

}  // namespace vx::playback

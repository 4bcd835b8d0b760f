// Videos in the display tree. A video plays a file or an http(s) address with its sound, and
// shows its pictures as an image that the painter draws like any other. Its time follows the
// timers' clock and its sound goes through the audio service, so a hand-driven clock drives it
// too. Decoders are few: a video holds one only while it loads, plays or looks for a picture.
#pragma once

#include <list>
#include <memory>
#include <string>

#include "platform/display/display.h"

namespace vx {

class Audio;
class Graphics;
class Network;
class Timers;

struct VideoEvent {
  enum class Phase { loaded, started, paused, ended, failed };
  Phase phase;
  std::string message;  // what went wrong, with `failed`
};

struct VideoOptions {
  // The picture fits inside, centred on the video's position.
  Size size;
  // An absolute path, or an http or https address, fetched whole before it plays.
  std::string source;
  // Plays on from the start, with no `ended`.
  bool loop = false;
  bool muted = false;
  // Never runs inside a call, nor once the video is removed.
  std::function<void(const VideoEvent&)> listener;
};

// A group, centred on its position, that shows the video's first picture once it is loaded; one
// that is hidden or off the screen then keeps no picture until it plays or seeks.
class Video : public Placeable<Video> {
 public:
  Video() = default;

  // A play before the load waits for it. Times are seconds.
  void play() const;
  void pause() const;
  void seekTo(double time) const;
  void setMuted(bool muted) const;

  bool isLoaded() const;
  bool isPlaying() const;
  double currentTime() const;
  double duration() const;

 private:
  friend class Videos;

 public:
  class State;

 private:
  Video(std::weak_ptr<Node> node, std::weak_ptr<State> state)
      : Placeable(std::move(node)), state_(std::move(state)) {}
  std::shared_ptr<State> state() const;

  std::weak_ptr<State> state_;
};

class Videos {
 public:
  // At most this many decoders are open at once, however many videos there are.
  static constexpr int kMaxDecoders = 2;

  struct Services {
    Timers& timers;
    Network& network;
    Audio& audio;
    Graphics& graphics;
    const Files& files;
    // For a hand-driven clock: a picture that is due is waited for, where a real clock would go
    // on without it.
    bool waitForPictures = false;
  };

  explicit Videos(const Services& services);
  ~Videos();

  Video newVideo(const Group& parent, VideoOptions options);
  int openDecoders() const;

 private:
  friend class Video::State;

  // True when a decoder is free, or can be taken from a video that is off the screen or not
  // playing; otherwise the video waits and is granted one later.
  bool acquire(Video::State& video);
  void release(Video::State& video);
  void grant();

  Services services_;
  int open_ = 0;
  std::list<Video::State*> holders_;  // oldest first
  std::list<Video::State*> waiting_;
};

}  // namespace vx

// The services that the app stands on, put together over one back end.
#pragma once

#include "platform/crypto.h"
#include "platform/display/scenes.h"
#include "platform/display/stage.h"
#include "platform/events.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/network.h"
#include "platform/timers.h"
#include "platform/video.h"

namespace vx {

class Audio;
class Device;
class Graphics;
class NativeViews;

// What the desktop, or a test, supplies. All of it outlives the Platform.
struct Backend {
  const Log& log;
  const Files& files;
  Timers& timers;
  Graphics& graphics;
  NativeViews& nativeViews;
  HttpClient& http;
  Audio& audio;
  Device& device;
  Size screen{640, 1136};
  std::uint64_t randomSeed = 1;
  // A clock driven by hand waits for the pictures of videos: see Videos::Services.
  bool waitForVideoPictures = false;
};

class Platform {
 public:
  explicit Platform(const Backend& backend);

  const Log& log() const { return backend_.log; }
  const Files& files() const { return backend_.files; }
  Timers& timers() const { return backend_.timers; }
  Graphics& graphics() const { return backend_.graphics; }
  Audio& audio() const { return backend_.audio; }
  Device& device() const { return backend_.device; }
  Network& network() { return network_; }
  Random& random() { return random_; }
  EventDispatcher& runtime() { return runtime_; }
  Stage& stage() { return stage_; }
  Scenes& scenes() { return scenes_; }
  Videos& videos() { return videos_; }

 private:
  Backend backend_;
  Network network_;
  Random random_;
  EventDispatcher runtime_;
  // Before the stage, whose videos lean on it.
  Videos videos_;
  Stage stage_;
  Scenes scenes_;
};

}  // namespace vx

// Video players: a post's thumbnail with a play icon, the platform's video over it, and the states
// that the cards read. The module keeps every live video, to pause them all when the app resumes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/app.h"

namespace vx::playback {

struct VideoPlayerEvent {
  enum class Phase { started, loading, paused, ended, erroroccurred };
  Phase phase;
  std::string errorMessage;
};

struct VideoPlayerOptions {
  double x = 0;  // of the top-left corner
  double y = 0;
  Group group;  // the player's own: Vxvideo makes it
  double width = 640;
  double height = 640;
  // An http or https address. A local file ("local://" and a resource, "file:///" and a picked
  // file, or a bare resource name) only where `ownPick` says the user chose it.
  std::string path;
  bool ownPick = false;
  std::string thumbnail;  // a web address, or nothing
  bool is_loop = false;
  std::function<void()> tapAction;
  std::function<void(const VideoPlayerEvent&)> hundler;
};

class VideoPlayer {
 public:
  enum class Status { prepared, started, paused, stopped, loading };

  VideoPlayer(App& app, VideoPlayerOptions options);

  // Refused once loaded.
  void load();
  // Refused within 300 ms of the last accepted play.
  void play();
  // Shows the thumbnail again; the video keeps its place and the status stays.
  void stop();
  // Leaves the video's picture in view.
  void pause();
  void mute() { video_.setMuted(true); }
  void unmute() { video_.setMuted(false); }
  void remove() { group_.removeSelf(); }
  std::optional<Status> getStatus() const { return status_; }
  // Pauses a playing or loading video, and plays any other.
  void tapPlayer();
  bool call_stop() const { return call_stop_; }

  // For the module: pauses the platform's video and leaves the status alone.
  void pauseVideo() const { video_.pause(); }
  const Group& group() const { return group_; }

 private:
  void build();
  void addThumbnail(const std::string& file);
  std::string source();
  void makeVideo();
  void onVideo(const VideoEvent& event);
  void videoListener(const VideoPlayerEvent& event);
  void restartLoop();
  void showIdle();

  App& app_;
  VideoPlayerOptions options_;
  const bool simulator_;
  const Group group_;
  Group thumbnail_;
  Group cover_;
  Group signs_;
  Image loadingIcon_;
  Image playIcon_;
  std::string file_;  // what the platform's video plays; empty for none
  Video video_;
  double resumeAt_ = 0;  // where a stopped video goes on
  std::optional<Status> status_;
  bool call_stop_ = false;
  bool waitForPlay_ = false;
  bool failed_ = false;  // the video cannot be played: a play leaves the play icon in place
  std::optional<double> lastPlay_;
  Timer loop_;
};

class Vxvideo {
 public:
  explicit Vxvideo(App& app);

  // The player lives in a group of its own, made in `options.group` when given, until that goes.
  Ref<VideoPlayer> newVideo(VideoPlayerOptions options);
  // Pauses every platform video; the players keep their status.
  void stopAllVideo();

  bool simulator = false;

 private:
  App& app_;
  std::vector<Ref<VideoPlayer>> videos_;
};

}  // namespace vx::playback

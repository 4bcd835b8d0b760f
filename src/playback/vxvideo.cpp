#include "playback/vxvideo.h"

#include "core/downloads.h"
#include "platform/device.h"
#include "playback/card_marks.h"
#include "recording/vxaudio.h"
#include "ui/loading.h"
#include "ui/screen_helpers.h"

namespace vx::playback {
namespace {

using Phase = VideoPlayerEvent::Phase;

constexpr double kPlayInterval = 300;
constexpr double kLoopDelay = 700;
constexpr double kUncoverDelay = 300;
constexpr double kIconInset = 55;
constexpr Color kThumbnailBackground = Color::grey(24);
constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kLocalScheme = "local://";

bool isStreamed(std::string_view path) { return isWebAddress(path); }

}  // namespace

VideoPlayer::VideoPlayer(App& app, VideoPlayerOptions options)
    : app_(app),
      options_(std::move(options)),
      simulator_(app.device().info().platform == PlatformKind::simulator),
      group_(options_.group) {
  build();
}

void VideoPlayer::build() {
  const Size size{options_.width, options_.height};
  const Point middle{size.width / 2, size.height / 2};
  thumbnail_ = group_.newGroup();
  const Shape area = thumbnail_.newRect({0, 0, size.width, size.height}, kThumbnailBackground);
  if (options_.tapAction) area.onTap([tap = options_.tapAction] { tap(); });

  signs_ = group_.newGroup();
  signs_.newImage("Images/icons/video_black.png")
      .at({size.width - kIconInset, size.height - kIconInset});
  loadingIcon_ = newLoadingIcon(app_, signs_, middle);
  loadingIcon_.setVisible(false);
  playIcon_ = signs_.newImage("Images/icons/play.png").at(middle);

  if (isWebAddress(options_.thumbnail)) {
    cover_ = group_.newGroup().named("video cover");
    cover_.newRect({0, 0, size.width, size.height});
    newGreySpinner(app_, cover_, middle);
    app_.get<core::Downloads>().checkDownload(
        group_.lifetime(), options_.thumbnail,
        [this](const core::Download& file) { addThumbnail(file.ok ? file.name : ""); });
  }
  load();
  group_.setPosition({options_.x, options_.y});
}

void VideoPlayer::addThumbnail(const std::string& file) {
  // One that never arrives leaves the cover up, as there is nothing to show under it.
  if (file.empty()) return;
  const Image picture = thumbnail_.newImage(file, Dir::temporary);
  if (picture) {
    const double scale =
        std::min(options_.width / picture.width(), options_.height / picture.height());
    picture.setScale(scale);
    picture.place(Anchor::center, {options_.width / 2, options_.height / 2});
  }
  app_.timers().performWithDelay(cover_.lifetime(), kUncoverDelay, [this] { cover_.removeSelf(); });
}

std::string VideoPlayer::source() {
  const std::string& path = options_.path;
  if (isStreamed(path)) return path;
  // A post names its video by address only: a file here is the user's own pick, or nothing.
  if (!options_.ownPick) return "";
  if (path.starts_with(kLocalScheme)) {
    return app_.files().pathForFile(path.substr(kLocalScheme.size()), Dir::resource).value_or("");
  }
  if (path.starts_with(kFileScheme)) {
    const auto copy = app_.get<recording::Vxaudio>().copyMediaFile(path);
    return copy ? copy->path : "";
  }
  if (path.starts_with("/")) return path;
  return app_.files().pathForFile(path, Dir::resource).value_or("");
}

void VideoPlayer::load() {
  if (status_) return;
  if (!simulator_) {
    file_ = source();
    if (file_.empty()) app_.log().debug("video refused: " + options_.path);
    makeVideo();
  }
  status_ = Status::prepared;
  if (waitForPlay_) play();
}

void VideoPlayer::makeVideo() {
  if (file_.empty() || video_) return;
  const Size size{options_.width, options_.height};
  video_ = app_.videos()
               .newVideo(group_, {.size = size,
                                  .source = file_,
                                  .listener = group_.lifetime().guard(
                                      [this](const VideoEvent& event) { onVideo(event); })})
               .at({size.width / 2, size.height / 2});
  // With no thumbnail to stand for it, its first picture does.
  if (!options_.thumbnail.empty()) video_.setVisible(false);
  // Above the thumbnail, under the icons.
  group_.insert(1, video_);
  if (resumeAt_ > 0) video_.seekTo(resumeAt_);
}

void VideoPlayer::play() {
  if (failed_) return;
  const double now = app_.timers().now();
  if (lastPlay_ && now - *lastPlay_ < kPlayInterval) return;
  call_stop_ = false;
  loadingIcon_.setVisible(true);
  playIcon_.setVisible(false);
  if (status_ == Status::loading) return;
  if (!status_) {
    waitForPlay_ = true;
    return;
  }
  // Only a play that gets this far counts for the next one's wait.
  if (!simulator_) lastPlay_ = now;
  makeVideo();
  if (video_) {
    videoListener({Phase::started});
    video_.play();
    video_.setVisible(true);
  }
  waitForPlay_ = false;
}

void VideoPlayer::stop() {
  call_stop_ = true;
  // Hidden, the video is only its place: it goes, with its picture and decoder, and comes back
  // there at the next play.
  if (video_) resumeAt_ = video_.currentTime();
  video_.removeSelf();
  video_ = {};
  showIdle();
}

void VideoPlayer::pause() {
  call_stop_ = true;
  video_.pause();
  showIdle();
  status_ = Status::paused;
}

void VideoPlayer::showIdle() {
  thumbnail_.setVisible(true);
  loadingIcon_.setVisible(false);
  playIcon_.setVisible(true);
  waitForPlay_ = false;
}

void VideoPlayer::tapPlayer() {
  status_ == Status::started || status_ == Status::loading ? pause() : play();
}

void VideoPlayer::onVideo(const VideoEvent& event) {
  switch (event.phase) {
    case VideoEvent::Phase::started:
      // The picture is moving: the loading icon has done its work.
      loadingIcon_.setVisible(false);
      return;
    case VideoEvent::Phase::ended:
      return videoListener({Phase::ended});
    case VideoEvent::Phase::failed:
      failed_ = true;
      loadingIcon_.setVisible(false);
      playIcon_.setVisible(true);
      return videoListener({Phase::erroroccurred, event.message});
    case VideoEvent::Phase::loaded:
      // A video loaded out of sight keeps no picture; one without a thumbnail asks for its own.
      if (options_.thumbnail.empty() && !video_.isPlaying()) video_.seekTo(resumeAt_);
      return;
    case VideoEvent::Phase::paused:
      return;
  }
}

void VideoPlayer::videoListener(const VideoPlayerEvent& event) {
  switch (event.phase) {
    case Phase::ended:
      if (options_.is_loop && !call_stop_) {
        loop_.cancel();
        loop_ = app_.timers().performWithDelay(group_.lifetime(), kLoopDelay,
                                               [this] { restartLoop(); });
      } else if (call_stop_) {
        call_stop_ = false;
        loop_.cancel();
      }
      playIcon_.setVisible(true);
      loadingIcon_.setVisible(false);
      status_ = Status::stopped;
      break;
    case Phase::started:
      status_ = Status::started;
      break;
    case Phase::loading:
      status_ = Status::loading;
      break;
    case Phase::erroroccurred:
      app_.device().showAlert(
          group_.lifetime(), {.title = "Error!", .message = event.errorMessage, .buttons = {"OK"}});
      break;
    case Phase::paused:
      break;
  }
  if (options_.hundler) options_.hundler(event);
}

void VideoPlayer::restartLoop() {
  if (call_stop_) {
    call_stop_ = false;
    status_ = Status::stopped;
    return;
  }
  resumeAt_ = 0;
  makeVideo();
  video_.seekTo(0);
  video_.play();
  video_.setVisible(true);
  playIcon_.setVisible(false);
  // The dubbed voices start again with the picture.
  videoListener({Phase::started});
}

Vxvideo::Vxvideo(App& app) : app_(app) {
  app.runtime().addEventListener<SystemEvent>(app.lifetime(), [this](const SystemEvent& event) {
    if (event.type != SystemEvent::Type::applicationResume) return;
    stopAllVideo();
    // Once more after the system has had its say.
    app_.timers().performWithDelay(app_.lifetime(), 1, [this] { stopAllVideo(); });
  });
}

Ref<VideoPlayer> Vxvideo::newVideo(VideoPlayerOptions options) {
  if (app_.device().info().platform == PlatformKind::simulator) simulator = true;
  std::erase_if(videos_, [](const Ref<VideoPlayer>& video) { return !video; });
  const Group holder = options.group ? options.group.newGroup() : app_.stage().newGroup();
  options.group = holder;
  const auto player = holder.attach<VideoPlayer>(app_, std::move(options));
  videos_.push_back(player);
  return player;
}

void Vxvideo::stopAllVideo() {
  std::erase_if(videos_, [](const Ref<VideoPlayer>& video) { return !video; });
  for (const Ref<VideoPlayer>& video : videos_) video->pauseVideo();
}

}  // namespace vx::playback

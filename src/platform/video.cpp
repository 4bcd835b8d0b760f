#include "platform/video.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/audio/audio.h"
#include "platform/audio/video_decoder.h"
#include "platform/crypto.h"
#include "platform/display/graphics.h"
#include "platform/display/node.h"
#include "platform/network.h"
#include "platform/timers.h"

namespace vx {
namespace {

// The end of a video is where its last frame ends, give or take the container's rounding.
constexpr double kEndSlack = 0.02;

// Where a fetched video is kept, so that a second card on the same address fetches nothing.
std::string cachedName(const std::string& url) {
  std::string extension = std::filesystem::path(url.substr(0, url.find_first_of("?#"))).extension();
  const bool plain =
      extension.size() > 1 && extension.size() <= 5 &&
      std::ranges::all_of(extension.substr(1), [](char c) { return std::isalnum(c); });
  return "video/" + sha1(url) + (plain ? extension : ".mp4");
}

}  // namespace

class Video::State {
 public:
  State(Videos& videos, Group group, VideoOptions options)
      : videos_(videos),
        services_(videos.services_),
        options_(std::move(options)),
        group_(std::move(group)),
        scope_(group_.lifetime()) {
    group_.newRect(Rect::around({}, options_.size), kBlack);
  }

  ~State() {
    decoder_.reset();
    videos_.release(*this);
  }

  void start() {
    const std::string& source = options_.source;
    if (!isWebAddress(source)) {
      if (std::filesystem::path(source).is_absolute() && std::filesystem::is_regular_file(source))
        return opened(source);
      return fail("The video file is missing");
    }
    const std::string name = cachedName(source);
    const auto path = services_.files.pathForFile(name, Dir::temporary);
    if (!path) return fail("The video cannot be stored");
    if (services_.files.checkDocument(name, Dir::temporary)) return opened(*path);
    services_.network.download(scope_, source, name, Dir::temporary,
                               [this, path = *path](const NetworkEvent& reply) {
                                 if (reply.ok()) return opened(path);
                                 fail("The video could not be fetched");
                               });
  }

  void play() {
    if (phase_ == Phase::failed || playing_) return;
    playing_ = true;
    if (phase_ != Phase::loaded) return;
    if (duration_ > 0 && from_ >= duration_ - kEndSlack) from_ = 0;
    if (decoder_) return begin();
    if (takeDecoder()) return begin();
  }

  void pause() {
    if (!playing_) return;
    const bool running = since_.has_value();
    from_ = position();
    playing_ = false;
    since_.reset();
    sound_.stop();
    if (running) report({VideoEvent::Phase::paused});
    // One that is still opening keeps its decoder, to show its first picture and to play later.
    if (!wantsPicture_ && phase_ != Phase::opening) dropDecoder();
  }

  void seekTo(double time) {
    from_ = std::max(0.0, duration_ > 0 ? std::min(time, duration_) : time);
    if (phase_ != Phase::loaded) return;
    if (since_) {
      since_ = services_.timers.now();
      decoder_->seek(from_);
      sound_.seekTo(from_);
      return;
    }
    wantsPicture_ = true;
    if (decoder_) {
      decoder_->seek(from_);
      watch();
    } else {
      takeDecoder();
    }
  }

  void setMuted(bool muted) {
    options_.muted = muted;
    sound_.stop();
    if (since_) startSound();
  }

  bool isLoaded() const { return phase_ == Phase::loaded; }
  bool isPlaying() const { return since_.has_value(); }
  double duration() const { return duration_; }

  double position() const {
    const double time = from_ + (since_ ? (services_.timers.now() - *since_) / 1000 : 0);
    return duration_ > 0 ? std::min(time, duration_) : time;
  }

  // The pool's side.
  bool isOnScreen() const { return group_.isOnScreen(); }
  bool needsDecoder() const { return phase_ == Phase::opening || playing_ || wantsPicture_; }
  void granted() {
    openDecoder();
    if (playing_ && phase_ == Phase::loaded) begin();
  }
  // Gives the decoder up for another video; the time stands still until one comes back.
  void park() {
    if (since_) from_ = position();
    since_.reset();
    sound_.stop();
    decoder_.reset();
    frames_.cancel();
  }

 private:
  enum class Phase { fetching, opening, loaded, failed };

  void opened(const std::string& path) {
    path_ = path;
    phase_ = Phase::opening;
    takeDecoder();
  }

  bool takeDecoder() {
    if (!videos_.acquire(*this)) return false;
    openDecoder();
    return true;
  }

  void openDecoder() {
    const Size size = options_.size;
    // Only a playing video needs frames in store.
    decoder_ = std::make_unique<VideoDecoder>(path_, int(std::lround(size.width)),
                                              int(std::lround(size.height)),
                                              playing_ ? VideoDecoder::kPlayingAhead : 1);
    if (from_ > 0) decoder_->seek(from_);
    watch();
  }

  void dropDecoder() {
    if (!decoder_) return;
    decoder_.reset();
    frames_.cancel();
    videos_.release(*this);
  }

  void watch() {
    if (!frames_) frames_ = services_.timers.onEnterFrame(scope_, [this] { onFrame(); });
  }

  void begin() {
    decoder_->setAhead(VideoDecoder::kPlayingAhead);
    since_ = services_.timers.now();
    startSound();
    watch();
    report({VideoEvent::Phase::started});
  }

  void startSound() {
    if (options_.muted) return;
    sound_ = services_.audio.startPlay(scope_, path_, {.loop = options_.loop});
    sound_.seekTo(position());
  }

  bool wait() const { return services_.waitForPictures; }

  void onFrame() {
    if (!decoder_) return frames_.cancel();
    if (phase_ == Phase::opening) return whileOpening();
    if (wantsPicture_) {
      if (auto frame = decoder_->take(from_, true, wait())) {
        wantsPicture_ = false;
        show(*frame);
      } else if (!decoder_->isDrained()) {
        return;
      }
      wantsPicture_ = false;
      if (!playing_) return dropDecoder();
    }
    if (!since_) return;
    const double time = position();
    if (auto frame = decoder_->take(time, false, wait())) show(*frame);
    const bool atEnd = duration_ > 0 ? time >= duration_ - kEndSlack : decoder_->isDrained();
    if (atEnd) ended();
  }

  void whileOpening() {
    if (wait() || decoder_->state() != VideoDecoder::State::opening) {
      // Waiting for the first picture also waits for the opening.
      auto frame = decoder_->take(from_, true, wait());
      if (decoder_->state() == VideoDecoder::State::failed)
        return fail("The video cannot be played");
      if (!frame && !decoder_->isDrained()) return;
      if (!frame) return fail("The video has no pictures");
      duration_ = decoder_->duration();
      // What cannot be seen keeps no picture: a list of many videos would hold one for each.
      if (playing_ || group_.isOnScreen()) show(*frame);
      phase_ = Phase::loaded;
      report({VideoEvent::Phase::loaded});
      if (playing_) {
        if (duration_ > 0 && from_ >= duration_ - kEndSlack) from_ = 0;
        return begin();
      }
      if (!wantsPicture_) dropDecoder();
    }
  }

  void ended() {
    if (options_.loop) {
      from_ = 0;
      since_ = services_.timers.now();
      decoder_->seek(0);
      sound_.seekTo(0);
      return;
    }
    from_ = duration_ > 0 ? duration_ : position();
    since_.reset();
    playing_ = false;
    sound_.stop();
    dropDecoder();
    report({VideoEvent::Phase::ended});
  }

  void fail(std::string message) {
    phase_ = Phase::failed;
    playing_ = false;
    since_.reset();
    sound_.stop();
    dropDecoder();
    report({VideoEvent::Phase::failed, std::move(message)});
  }

  void show(VideoFrame& frame) {
    const Size size{double(frame.width), double(frame.height)};
    auto bitmap =
        services_.graphics.framePicture(frame.width, frame.height, std::move(frame.pixels), size);
    if (!bitmap) return;
    if (!picture_) {
      picture_ = group_.newImage(std::move(bitmap)).at(Anchor::center, {});
      return;
    }
    Node* node = picture_.node();
    node->edit([&] { std::get<ImageContent>(node->content).frames.front().bitmap = bitmap; });
  }

  void report(VideoEvent event) {
    if (!options_.listener) return;
    services_.timers.post(scope_, [listener = options_.listener, event] { listener(event); });
  }

  Videos& videos_;
  const Videos::Services& services_;
  VideoOptions options_;
  Group group_;
  Image picture_;
  std::string path_;
  Phase phase_ = Phase::fetching;
  std::unique_ptr<VideoDecoder> decoder_;
  bool playing_ = false;  // asked to play; it runs once `since_` is set
  bool wantsPicture_ = false;
  double from_ = 0;
  std::optional<double> since_;  // when it was at `from_`; nothing while it stands
  double duration_ = 0;
  Playback sound_;
  Timer frames_;
  Scope scope_;
};

std::shared_ptr<Video::State> Video::state() const { return *this ? state_.lock() : nullptr; }

void Video::play() const {
  if (const auto video = state()) video->play();
}

void Video::pause() const {
  if (const auto video = state()) video->pause();
}

void Video::seekTo(double time) const {
  if (const auto video = state()) video->seekTo(time);
}

void Video::setMuted(bool muted) const {
  if (const auto video = state()) video->setMuted(muted);
}

bool Video::isLoaded() const { return state() && state()->isLoaded(); }
bool Video::isPlaying() const { return state() && state()->isPlaying(); }
double Video::currentTime() const { return state() ? state()->position() : 0; }
double Video::duration() const { return state() ? state()->duration() : 0; }

Videos::Videos(const Services& services) : services_(services) {}

Videos::~Videos() = default;

Video Videos::newVideo(const Group& parent, VideoOptions options) {
  const Group group = parent.newGroup();
  if (!group) return {};
  auto state = std::make_shared<Video::State>(*this, group, std::move(options));
  group.keep(state);
  state->start();
  return {group.node()->weak_from_this(), state};
}

int Videos::openDecoders() const { return open_; }

bool Videos::acquire(Video::State& video) {
  if (std::ranges::count(holders_, &video)) return true;
  if (open_ >= kMaxDecoders) {
    // One that is not playing only looks for a picture, and may look again later.
    const auto idle = std::ranges::find_if(holders_, [](const Video::State* other) {
      return !other->isPlaying() || !other->isOnScreen();
    });
    if (idle == holders_.end()) {
      if (!std::ranges::count(waiting_, &video)) waiting_.push_back(&video);
      return false;
    }
    Video::State* other = *idle;
    holders_.erase(idle);
    --open_;
    other->park();
    waiting_.push_back(other);
  }
  std::erase(waiting_, &video);
  holders_.push_back(&video);
  ++open_;
  return true;
}

void Videos::release(Video::State& video) {
  std::erase(waiting_, &video);
  if (std::erase(holders_, &video)) --open_;
  grant();
}

void Videos::grant() {
  while (open_ < kMaxDecoders && !waiting_.empty()) {
    Video::State* next = waiting_.front();
    waiting_.pop_front();
    if (!next->needsDecoder()) continue;
    holders_.push_back(next);
    ++open_;
    next->granted();
  }
}

}  // namespace vx

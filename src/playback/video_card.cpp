// The video card: a post's video, with the voices dubbed over it starting when it starts.
#include "core/vxanalysis.h"
#include "playback/media_card.h"
#include "playback/vxvideo.h"

namespace vx::playback {
namespace {

constexpr double kDefaultHeight = 640;
constexpr PostId kUnknownPost{100};

class VideoCard : public MediaCard {
 public:
  VideoCard(App& app, Group group, const PostRecord& post, CardOptions options)
      : app_(app),
        group_(std::move(group)),
        post_(post),
        options_(std::move(options)),
        overlaid_card_(app, group_.lifetime()) {}

  void show() override {
    const double width = options_.width;
    const double height = options_.height.value_or(kDefaultHeight);
    const Point corner{(W - width) / 2, options_.y};
    video_ = app_.get<Vxvideo>().newVideo(
        {.x = corner.x,
         .y = corner.y,
         .group = group_,
         .width = width,
         .height = height,
         .path = post_.status,
         .ownPick = options_.ownPick,
         .thumbnail = post_.sub_status,
         .is_loop = options_.is_loop,
         .hundler = [this](const VideoPlayerEvent& event) { hundler(event); }});
    bg_ = group_.newHitArea({corner.x, corner.y, width, width}).named("video_card");
    bg_.onTap([this] { tapVideo(); });
  }

  void remove() override { bg_.removeInputListeners(); }

  Status status() const override {
    const auto status = video_ ? video_->getStatus() : std::nullopt;
    if (!status) return Status::initialized;
    switch (*status) {
      case VideoPlayer::Status::started:
      case VideoPlayer::Status::loading:
        return Status::started;
      case VideoPlayer::Status::paused:
        return Status::paused;
      case VideoPlayer::Status::prepared:
      case VideoPlayer::Status::stopped:
        return Status::prepared;
    }
    return Status::initialized;
  }

  void play() override {
    if (!video_) return;
    video_->play();
    app_.get<core::Vxlisten>().playStart(post_.mid ? post_.mid : kUnknownPost);
  }

  void stop() override {
    if (!video_) return;
    stopMark_ = true;
    video_->stop();
    overlaid_card_.stop();
    if (app_.userInfoData.signedIn()) {
      app_.get<core::Vxlisten>().isset(post_.mid ? post_.mid : kUnknownPost, post_.duration);
    }
  }

  void pause() override {
    if (!video_) return;
    stopMark_ = true;
    video_->pause();
    overlaid_card_.pause();
  }

  TrackId addAudio(AudioTrack track) override { return overlaid_card_.addAudio(std::move(track)); }
  void popAudio(TrackId id) override { overlaid_card_.popAudio(id); }

  void prepare() override {
    if (video_) video_->load();
    overlaid_card_.prepare();
  }

 private:
  void tapVideo() {
    if (!options_.tapAction) return;
    app_.runtime().dispatchEvent(ContentsCardTap{"video_card"});
    if (video_) video_->tapPlayer();
  }

  void hundler(const VideoPlayerEvent& event) {
    using Phase = VideoPlayerEvent::Phase;
    if (event.phase == Phase::ended && std::exchange(stopMark_, false)) return;
    if (event.phase == Phase::started) {
      stopMark_ = false;
      overlaid_card_.play();
    }
    if (!options_.hundler) return;
    switch (event.phase) {
      case Phase::started:
        return options_.hundler({CardEvent::Phase::started});
      case Phase::loading:
        return options_.hundler({CardEvent::Phase::loading});
      case Phase::paused:
        return options_.hundler({CardEvent::Phase::paused});
      case Phase::ended:
        return options_.hundler({CardEvent::Phase::finished});
      case Phase::erroroccurred:
        return;
    }
  }

  App& app_;
  const Group group_;
  const PostRecord post_;
  const CardOptions options_;
  OverlaidPlayer overlaid_card_;
  Ref<VideoPlayer> video_;
  Shape bg_;
  // Set by the card's own stop and pause: the end that follows is not a natural one.
  bool stopMark_ = false;
};

}  // namespace

Ref<MediaCard> newVideoCard(App& app, const PostRecord& post, CardOptions options) {
  const Group group = options.group.newGroup();
  return group.attach<VideoCard>(app, group, post, std::move(options));
}

}  // namespace vx::playback

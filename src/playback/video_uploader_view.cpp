#include "playback/video_uploader_view.h"

#include "core/translations.h"
#include "ui/btn.h"
#include "ui/loading.h"
#include "ui/page_view.h"
#include "ui/palette.h"

namespace vx::playback {
namespace {

constexpr double kInset = 10;
constexpr double kVideoHeight = 430;
constexpr double kButtonHeight = 90;
constexpr double kButtonWidth = W - 100;
constexpr double kHintGap = 44;  // from a hint's middle to the top of its button
constexpr Rect kVideoArea{kInset, ui::kTitleBarHeight + kInset, W - 2 * kInset, kVideoHeight};
constexpr double kChoicesTop = kVideoArea.bottom() + 70;
constexpr double kChoiceStep = 230;
// The player tells of a start just before the video moves; the pause waits for the move.
constexpr double kStillDelay = 1;

}  // namespace

VideoUploaderView::VideoUploaderView(App& app, const Group& group, std::string path,
                                     std::string thumbnail, std::function<void(Choice)> listener)
    : app_(app),
      group_(group),
      path_(std::move(path)),
      thumbnail_(std::move(thumbnail)),
      listener_(std::move(listener)) {
  createEditScene();
}

void VideoUploaderView::createEditScene() {
  // The page swallows every touch that misses its buttons.
  const ui::PageView page = ui::newPageView(app_, {.group = group_,
                                                   .title = core::tr(app_, "VideoPreview_Title"),
                                                   .backAction = [this] { choose(Choice::back); }});
  video_ = app_.get<Vxvideo>().newVideo(
      {.x = kVideoArea.x,
       .y = kVideoArea.y,
       .group = page.content,
       .width = kVideoArea.width,
       .height = kVideoArea.height,
       .path = path_,
       .ownPick = true,
       .thumbnail = thumbnail_,
       .hundler = [this](const VideoPlayerEvent& event) { hundler(event); }});
  // Over the video, whose picture would take the touch from the thumbnail under it.
  page.content.newHitArea(kVideoArea).onTap([this] { video_->tapPlayer(); });
  addChoice(kChoicesTop, "VideoPreview_DubHint", "VideoPreview_Dub", Choice::afreco);
  addChoice(kChoicesTop + kChoiceStep, "VideoPreview_AsItIsHint", "VideoPreview_AsItIs",
            Choice::upload);
  loading_ = ui::loadingModal(app_, {.group = group_, .owner = group_.lifetime()});
  // Played for a moment, the video shows its first picture and stays on it.
  video_->play();
  // A file that cannot be played says nothing more.
  if (video_->getStatus() != VideoPlayer::Status::started) loading_.removeSelf();
}

void VideoUploaderView::addChoice(double top, const std::string& hint, const std::string& label,
                                  Choice choice) {
  group_
      .newText({.text = core::tr(app_, hint),
                .size = 26,
                .color = ui::kSubTextColor,
                .width = kButtonWidth,
                .align = Align::center})
      .at(Anchor::center, {W / 2, top});
  ui::newRect(app_, {.group = group_,
                     .str = core::tr(app_, label),
                     .frame = {(W - kButtonWidth) / 2, top + kHintGap, kButtonWidth, kButtonHeight},
                     .rounded = 2,
                     .color = ui::rgbFunction(1),
                     .fontSize = 30,
                     .fontColor = kWhite,
                     .action = [this, choice] { choose(choice); }});
}

void VideoUploaderView::hundler(const VideoPlayerEvent& event) {
  if (shown_) return;
  if (event.phase == VideoPlayerEvent::Phase::erroroccurred) {
    // Nothing to look at, but both choices still stand.
    shown_ = true;
    loading_.removeSelf();
    return;
  }
  if (event.phase != VideoPlayerEvent::Phase::started) return;
  shown_ = true;
  app_.timers().performWithDelay(group_.lifetime(), kStillDelay, [this] {
    loading_.removeSelf();
    video_->pause();
  });
}

void VideoUploaderView::choose(Choice choice) {
  if (choice != Choice::back) video_->stop();
  listener_(choice);
}

}  // namespace vx::playback

#include "playback/playlist_page.h"

#include <algorithm>

#include "contracts/sharing.h"
#include "core/downloads.h"
#include "core/library.h"
#include "core/translations.h"
#include "platform/display/scroll_view.h"
#include "playback/playlist_model.h"
#include "playback/seek_knob.h"
#include "ui/btn.h"
#include "ui/loading.h"
#include "ui/page_view.h"
#include "ui/screen_helpers.h"
#include "ui/userimage.h"

namespace vx::playback {
namespace {

constexpr Rect kCover{0, ui::kTitleBarHeight, W, 520};
constexpr Rect kSeekBar = Rect::around({W / 2, SH + 670}, {470, 12});
constexpr double kSeekY = kSeekBar.center().y;
constexpr double kTimeMiddle = 42.5;  // from either edge
constexpr double kKnobReach = 45;
constexpr double kCoverReset = 1000;
constexpr double kTitleSize = 36;
constexpr double kBigTitleTop = SH + 720;
// Below the big title's middle line:
constexpr double kButtonsDrop = 90;
constexpr double kPlayCountDrop = 150;
constexpr double kUsersHeadingDrop = 200;
constexpr double kUsersDrop = 240;
constexpr double kAffiliatesDrop = 330;

constexpr double kTextLeft = 50;
constexpr double kUserIconSize = 45;
constexpr double kUserRowHeight = 60;
constexpr int kUsersInRow = 12;
constexpr Size kStepArea{150, 120};
constexpr double kAffiliateLeft = 40;
constexpr double kAffiliateTop = 77;
constexpr double kAffiliateStep = 220;

class PlaylistPage {
 public:
  PlaylistPage(App& app, const ui::PageView& page, const PlaylistPageOptions& options)
      : app_(app), model_(app.get<PlaylistModel>()) {
    const PlaylistRecord& playlist = options.record.playlist;
    content_ = ScrollView(page.content, {.frame = app.screen(), .endPadding = 90}).content();
    addShareButton(page.titleBarGroup, playlist);
    addCover(playlist.bgi);
    addSeekBar(playlist.duration_num);
    titleMiddle_ = addTitle(playlist.title.value_or(""));
    addButtons(options);
    addAudience(playlist);
    addAffiliates(options.record);

    model_.changed.set(page.group.lifetime(), [this] { update(); });
    update();
  }

 private:
  void addShareButton(const Group& bar, const PlaylistRecord& playlist) {
    const ShareOptions share{.type = "playlist",
                             .status = playlist.playlist_id.value,
                             .playlist_name = playlist.title.value_or(""),
                             .playlist_url = playlist.link};
    ui::newPushImage(
        app_, {.group = bar,
               .image = "Images/playlist/playlist_share.png",
               .focus = Point{W - 46, ui::kTitleY},
               .filter = Rect{W - 120, SH, 120, 90},
               .action = [this, share] { app_.get<contracts::Sharing>().createMenu(share); }});
  }

  // The picture keeps its own size, from the cover's top-left corner; the cover area clips it, so
  // that a tall one does not lie behind the seek bar and the title.
  void addCover(const std::string& url) const {
    const Group cover = content_.newContainer(kCover);
    cover.newRect(kCover, ui::rgbFunction(15));
    const auto picture = std::make_shared<Image>();
    app_.get<core::Downloads>().checkDownload(
        cover.lifetime(), url, [cover, picture](const auto& file) {
          if (!file.ok) return;
          *picture = cover.newImage(file.name, file.dir)
                         .at(Anchor::topLeft, kCover.at(Anchor::topLeft))
                         .faded(0);
          picture->transitionTo({.time = 500, .alpha = 1});
        });
    // Every second until the picture is there, and once it is: shown fully.
    const auto reset = std::make_shared<Timer>();
    *reset = app_.timers().performWithDelay(
        cover.lifetime(), kCoverReset,
        [picture, reset] {
          if (!*picture) return;
          picture->cancelTransitions();
          picture->setAlpha(1);
          reset->cancel();
        },
        Timers::kForever);
  }

  void addSeekBar(double duration) {
    const auto addTime = [&](double seconds, double x) {
      return content_
          .newText({.text = core::changeSeconds(seconds), .size = 20, .color = ui::kSubTextColor})
          .at(Anchor::center, {x, kSeekY});
    };
    pl_time_ = addTime(0, kTimeMiddle);
    addTime(duration, W - kTimeMiddle);
    content_.newRoundedRect(kSeekBar, kSeekBar.height / 2, ui::kHairline);

    pl_controller_ = content_.newGroup().at({kSeekBar.x, kSeekY}).named("playlist knob");
    pl_controller_.newCircle({}, kKnobReach, kClear);
    knob_ = SeekKnob(pl_controller_, "Images/playlist/playlist_seek.png");
    pl_controller_.onTouch([this](const TouchEvent& event) { return seek(event), true; });
    model_.pl_controller = pl_controller_;
  }

  // Answers the title's middle line, from which the rest is placed.
  double addTitle(const std::string& title) const {
    const Text text = content_.newText({.text = core::textTruncate(app_, title, "...", W - 150, 38),
                                        .size = 42,
                                        .color = ui::kTextColor});
    text.at(Anchor::topCenter, {W / 2, kBigTitleTop});
    return kBigTitleTop + text.height() / 2;
  }

  void addButtons(const PlaylistPageOptions& options) {
    const double y = titleMiddle_ + kButtonsDrop;
    const double areaTop = y - kStepArea.height / 2;
    const auto addButton = [&](const char* picture, double x, std::optional<Rect> area,
                               Action action, bool mirrored = false) {
      return ui::newPushImage(app_, {.group = content_,
                                     .image = std::string("Images/playlist/") + picture,
                                     .focus = Point{x, y},
                                     .horizontal = mirrored,
                                     .filter = area,
                                     .action = std::move(action)});
    };
    pauseButton_ = addButton("playlist_stop.jpg", W / 2, {}, [this] { model_.pause(); });
    playButton_ = addButton("playlist_play.jpg", W / 2, {}, [this] { model_.resume(); });
    addButton("playlist_next.jpg", W / 2 - 200,
              Rect{W / 2 - 270, areaTop, kStepArea.width, kStepArea.height}, options.onPrevious)
        .named("previous playlist");
    addButton("playlist_next.jpg", W / 2 + 200,
              Rect{W / 2 + 120, areaTop, kStepArea.width, kStepArea.height}, options.onNext, true)
        .named("next playlist");
  }

  void addAudience(const PlaylistRecord& playlist) const {
    const std::string plays = core::tr(app_, "Pv") + ' ' + std::to_string(playlist.play_count) +
                              core::tr(app_, "PlayNum");
    content_.newText({.text = plays, .size = 20, .color = ui::kSubTextColor})
        .at(Anchor::topLeft, {kTextLeft, titleMiddle_ + kPlayCountDrop});
    content_.newImage("Images/playlist/playlist_actor.jpg")
        .at(Anchor::topLeft, {kTextLeft, titleMiddle_ + kUsersHeadingDrop});
    // Twelve to a row, one icon's width in from the left.
    for (std::size_t i = 0; i < playlist.users.size(); ++i) {
      const auto column = static_cast<double>(i % kUsersInRow + 1);
      const auto row = static_cast<double>(i / kUsersInRow);
      const Point position{column * kUserIconSize,
                           titleMiddle_ + kUsersDrop + row * kUserRowHeight};
      ui::newCircle(app_, {.group = content_,
                           .image_url = playlist.users[i],
                           .position = position,
                           .size = kUserIconSize,
                           .notBackground = true})
          .swallowInput();
    }
  }

  void addAffiliates(const PlaylistPageRecord& page) const {
    if (page.affiliates.empty()) return;
    const auto userRows = std::ssize(page.playlist.users) / kUsersInRow;
    double y = titleMiddle_ + kAffiliatesDrop + static_cast<double>(userRows) * kUserRowHeight;
    content_.newImage("Images/affiliate/title.jpg").at({W / 2, y});
    for (const AffiliateItem& item : page.affiliates) {
      app_.get<contracts::Ads>()
          .newAffiliateCell(content_, item)
          .setPosition({kAffiliateLeft, y + kAffiliateTop});
      y += kAffiliateStep;
    }
  }

  void seek(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
      pl_controller_.takeFocus();
      grabbedAt_ = pl_controller_.x();
      target_.reset();
    } else if (grabbedAt_ && event.phase == TouchPhase::moved) {
      // Off the bar the knob stays where it was last on it.
      const double x = *grabbedAt_ + event.travel().x;
      if (x < kSeekBar.x || x > kSeekBar.right()) return;
      target_ = (x - kSeekBar.x) / kSeekBar.width;
      pl_controller_.setX(x);
    } else if (std::exchange(grabbedAt_, {})) {
      target_ ? model_.seek(*target_) : update();
    }
  }

  void update() const {
    const bool playing = model_.pl_status() == PlaylistModel::Status::play;
    pauseButton_.setVisible(playing);
    playButton_.setVisible(!playing);
    knob_.showLoading(model_.isLoading());
    if (grabbedAt_) return;
    pl_time_.setText(core::changeSeconds(model_.elapsedSeconds()));
    model_.setSeek();
  }

  App& app_;
  PlaylistModel& model_;
  Group content_;
  double titleMiddle_ = 0;
  Group pl_controller_;  // the knob
  mutable SeekKnob knob_;
  Text pl_time_;
  Group pauseButton_;
  Group playButton_;
  std::optional<double> grabbedAt_;  // the knob's x when the finger came down
  std::optional<double> target_;
};

}  // namespace

void newPlaylistPage(App& app, const PlaylistPageOptions& options) {
  const ui::PageView page = ui::newPageView(
      app, {.group = options.group,
            .title = core::textTruncate(app, options.record.playlist.title.value_or(""), "...",
                                        W - 150, kTitleSize),
            .titleSize = kTitleSize,
            .background = kWhite});
  page.group.attach<PlaylistPage>(app, page, options);
}

}  // namespace vx::playback

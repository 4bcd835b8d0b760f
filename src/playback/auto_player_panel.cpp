// The panel of the player of a space's posts: its title bar, the player block, the space's
// description and link, and the owner's card.
#include <algorithm>
#include <cmath>

#include "contracts/sharing.h"
#include "contracts/users.h"
#include "core/back_library.h"
#include "core/library.h"
#include "core/scene_library.h"
#include "core/translations.h"
#include "platform/display/scroll_view.h"
#include "playback/auto_player.h"
#include "playback/seek_knob.h"
#include "ui/btn.h"
#include "ui/link_box.h"
#include "ui/loading.h"
#include "ui/menu.h"
#include "ui/page_view.h"
#include "ui/palette.h"
#include "ui/userimage.h"

namespace vx::playback {
namespace {

constexpr double kTop = ui::kTitleBarHeight;
constexpr double kTitleRowHeight = 78;
constexpr double kPlayerHeight = 370;
constexpr double kEmptyPlayerHeight = 178;
constexpr double kTrackWidth = W - 2 * AutoPlayer::kKnobStart;
constexpr Size kSeekBar{500, 20};
constexpr double kKnobReach = 45;
constexpr double kLabelRowHeight = 50;
constexpr double kCardRowHeight = 110;
constexpr Color kDark{36, 41, 45};

double knobX(int cursor, int sum) {
  return AutoPlayer::kKnobStart + (sum > 0 ? kTrackWidth * std::min(cursor, sum) / sum : 0);
}

}  // namespace

class AutoPlayer::Panel {
 public:
  Panel(AutoPlayer& player, App& app, const Group& group, const SpaceSummary& space)
      : player_(player), app_(app), group_(group), space_(space) {
    group.newRect(app.screen(), ui::rgbFunction(2)).swallowInput();
    scrollView_ = ScrollView(group, {.frame = app.screen(), .endPadding = 90});
    content_ = scrollView_.content();
    double y = kTop;
    y = addTitleRow(y);
    y = space.comment_count >= 1 ? addPlayer(y) : addEmptyPlayer(y);
    if (player.employ == "openspace") {
      y = addDescription(y);
      y = addLink(y);
    }
    addOwner(y);
    addTitleBar();
    app.get<core::BackLibrary>().save(group.lifetime(), [&app, &player] {
      if (player.backAction) return player.backAction();
      app.get<core::SceneLibrary>().goScene();
    });
    player.queue_.changed.set(group.lifetime(), [this] { update(); });
    update();
  }

 private:
  void addTitleBar() {
    const ui::TitleBar bar(app_,
                           {.group = group_, .title = core::tr(app_, "PastPlay"), .titleSize = 40});
    const bool own = space_.user_id == app_.userInfoData.id;
    const auto button = [&](const char* image, double x, Rect area, Action action) {
      ui::newPushImage(app_, {.group = bar,
                              .image = image,
                              .focus = Point(x, ui::kTitleY),
                              .imageScale = 0.9,
                              .filter = area,
                              .action = std::move(action)});
    };
    if (!own) {
      button("Images/icon/menuBtnBg.png", W / 2 + 270, {W / 2 + 230, SH, 90, 90}, [this] {
        app_.get<contracts::Users>().spamPopup(space_.title, "openspace", player_.spaceID.value,
                                               space_.user_id);
      });
    }
    const double shareX = own ? W / 2 + 270 : W / 2 + 190;
    button("Images/icon/shareBtnBg.png", shareX, {shareX - 40, SH, own ? 90.0 : 77.0, 90}, [this] {
      app_.get<contracts::Sharing>().createMenu({.type = "openspace",
                                                 .status = player_.spaceID.value,
                                                 .space_name = space_.title,
                                                 .space_url = space_.link});
    });
  }

  double addTitleRow(double y) const {
    content_.newRect({0, y, W, kTitleRowHeight}, kWhite).setStroke(ui::kHairline, 1);
    content_
        .newText({.text = core::textTruncate(app_, space_.title, "...", 560, 30),
                  .size = 30,
                  .color = ui::kTextColor})
        .at(Anchor::centerLeft, {30, y + kTitleRowHeight / 2});
    return y + kTitleRowHeight;
  }

  double addEmptyPlayer(double y) const {
    content_.newRect({0, y, W, kEmptyPlayerHeight}, kDark);
    content_.newText({.text = core::tr(app_, "NoVoices_2"), .size = 28, .color = kWhite})
        .at({W / 2, y + kEmptyPlayerHeight / 2});
    return y + kEmptyPlayerHeight;
  }

  double addPlayer(double y) {
    content_.newRect({0, y, W, kPlayerHeight}, kDark);
    userimage_ = content_.newGroup().at({40, y + 30});
    username_ = content_.newText({.text = core::tr(app_, "Username"), .size = 30, .color = kWhite})
                    .at(Anchor::centerLeft, {W / 2, y + 87});
    const double barY = y + kPlayerHeight / 2 + 10;
    content_.newRoundedRect(Rect::around({W / 2, barY}, kSeekBar), kSeekBar.height / 2,
                            ui::rgbFunction(13));
    knob_ = content_.newGroup().at({kKnobStart, barY}).named("auto-player knob");
    knob_.newCircle({}, kKnobReach, kClear);
    // Both frames are centred on the knob's place, as its touchable circle is.
    knobPicture_ = SeekKnob(knob_, "Images/ver3_autoPlayer/autoplaySeekbar.png");
    knob_.onTouch([this](const TouchEvent& event) { return seek(event), true; });

    // The cursor, a smaller "/" and the count.
    const double counterY = barY + 40;
    content_.newText({.text = "/", .size = 20, .color = kWhite}).at({W / 2, counterY});
    cursor_ = content_.newText({.size = 24, .color = kWhite});
    count_ = content_.newText({.size = 24, .color = kWhite});
    counterY_ = counterY;
    const double buttonsY = barY + 110;
    const auto button = [&](const char* image, double x, Action action) {
      return ui::newPushImage(app_, {.group = content_,
                                     .image = std::string("Images/ver3_autoPlayer/") + image,
                                     .focus = Point(x, buttonsY),
                                     .action = std::move(action)});
    };
    button("autoplayReplayBtn.png", W / 2 - 220, [this] { player_.playFrom(0); });
    button("prevBtn.png", W / 2 - 110,
           [this] { player_.playFrom(std::max(0, player_.queue_.nowTrack() - 2)); });
    pauseBtn_ = button("autoplayStopBtn.png", W / 2, [this] { player_.pause(); });
    resumeBtn_ = button("autoplayPlayBtn.png", W / 2, [this] { player_.resume(); });
    button("nextBtn.png", W / 2 + 110, [this] {
      const TrackQueue& queue = player_.queue_;
      if (queue.nowTrack() < queue.sum()) player_.playFrom(queue.nowTrack());
    });
    return y + kPlayerHeight;
  }

  double addDescription(double y) const {
    const double estimate = core::getTextHeight(app_, W - 80, space_.detail, 25);
    const double height = estimate > 260 ? estimate : estimate < 100 ? 100 : 260;
    content_.newRect({0, y, W, height}, kWhite);
    content_
        .newText({.text = core::tr(app_, "SpaceDetail"), .size = 16, .color = ui::kSubTextColor})
        .at(Anchor::topLeft, {50, y + 20});
    std::string detail = space_.detail;
    for (std::size_t at; (at = detail.find("\r\n")) != std::string::npos;) detail.erase(at, 2);
    content_
        .newText(
            {.text = detail.empty() ? core::tr(app_, "NoExplanatoryNoteAboutThisSpace") : detail,
             .size = 22,
             .color = ui::kTextColor,
             .width = W - 100})
        .at(Anchor::topLeft, {50, y + 60});
    content_.newRect({30, y + height - 1, W - 60, 1}, ui::kHairline);
    return y + height;
  }

  double addLink(double y) const {
    content_.newRect({0, y, W, kLabelRowHeight + kCardRowHeight}, kWhite);
    content_
        .newText({.text = core::tr(app_, "LinkToSpace"), .size = 16, .color = ui::kSubTextColor})
        .at(Anchor::centerLeft, {50, y + kLabelRowHeight / 2});
    ui::newLinkBox(app_, {.group = content_,
                          .fieldLayer = group_,
                          .frame = {40, y + kLabelRowHeight + 25, W - 80, 60},
                          .link = space_.link,
                          .topLimit = kTop});
    return y + kLabelRowHeight + kCardRowHeight;
  }

  void addOwner(double y) {
    content_.newRect({0, y, W, kLabelRowHeight + kCardRowHeight + 46}, kWhite);
    if (player_.employ == "openspace") content_.newRect({0, y, W, 1}, ui::kHairline);
    content_.newText({.text = core::tr(app_, "Owner"), .size = 16, .color = ui::kSubTextColor})
        .at(Anchor::centerLeft, {50, y + kLabelRowHeight / 2});
    const double top = y + kLabelRowHeight;
    ui::newRect(app_, {.group = content_,
                       .frame = {0, top, W - 180, 156},
                       .color = kClear,
                       .pushedColor = ui::rgbFunction(10),
                       .action = [this] { openOwner(); }});
    ui::newCircle(app_, {.group = content_,
                         .image_url = space_.user_image,
                         .position = {80 - 0.4 * ui::kIconSize, top + 78 - 0.4 * ui::kIconSize},
                         .size = 0.8 * ui::kIconSize});
    const std::string name = space_.user_name.empty() ? "testuser" : space_.user_name;
    const std::string alias = space_.user_alias.empty() ? "testuser" : space_.user_alias;
    content_.newText({.text = name, .size = 22, .color = ui::kTextColor})
        .at(Anchor::centerLeft, {140, top + 60});
    content_.newText({.text = "@" + alias, .size = 22, .color = ui::kSubTextColor})
        .at(Anchor::centerLeft, {140, top + 96});
    if (space_.user_id == app_.userInfoData.id) return;
    const Point center{W - 140 + 50, top + 78};
    const Action toggle = [this] { tapFollow(); };
    followOff_ = ui::newPushImage(app_, {.group = content_,
                                         .image = "Images/ver3_follow/followOffBtn.png",
                                         .focus = center,
                                         .filter = Rect{W - 180, top + 8, 180, 140},
                                         .action = toggle});
    followOn_ = ui::newPushImage(app_, {.group = content_,
                                        .image = "Images/ver3_follow/followOnBtn.png",
                                        .focus = center,
                                        .filter = Rect{W - 180, top + 8, 180, 140},
                                        .action = toggle});
    showFollowing();
  }

  void openOwner() {
    const UserId owner = space_.user_id;
    App& app = app_;
    player_.close();
    app.G.target_uid = {owner};
    app.get<core::SceneLibrary>().gotoScene("lib.userpageCreate",
                                            Json::object({{"target_uid", owner}}));
  }

  void tapFollow() {
    auto& users = app_.get<contracts::Users>();
    if (!space_.following && !users.checkFollowed(space_.user_id)) return setFollowing(true);
    ui::newMenu(app_, group_.lifetime(),
                {{.str = space_.user_name, .fontSize = 30},
                 {.str = core::tr(app_, "UnFollow"), .action = [this] { setFollowing(false); }}});
  }

  void setFollowing(bool follow) {
    app_.get<contracts::Users>().setFollowing(space_.user_id, follow);
    space_.following = follow;
    player_.followingChanged(follow);
    showFollowing();
  }

  void showFollowing() const {
    followOn_.setVisible(space_.following);
    followOff_.setVisible(!space_.following);
  }

  void seek(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
      knob_.takeFocus();
      grabbedAt_ = knob_.x();
    } else if (grabbedAt_ && event.phase == TouchPhase::moved) {
      knob_.setX(std::clamp(*grabbedAt_ + event.travel().x, kKnobStart, W - kKnobStart));
    } else if (std::exchange(grabbedAt_, {})) {
      const int sum = player_.queue_.sum();
      player_.playFrom(static_cast<int>(std::floor(sum * (knob_.x() - kKnobStart) / kTrackWidth)));
      update();
    }
  }

  void update() {
    const TrackQueue& queue = player_.queue_;
    pauseBtn_.setVisible(queue.status() != TrackQueue::Status::pause);
    resumeBtn_.setVisible(queue.status() == TrackQueue::Status::pause);
    knobPicture_.showLoading(queue.isLoading());
    cursor_.setText(std::to_string(queue.nowTrack()));
    cursor_.at(Anchor::centerRight, {W / 2 - 8, counterY_});
    count_.setText(std::to_string(queue.sum()));
    count_.at(Anchor::centerLeft, {W / 2 + 8, counterY_});
    if (!grabbedAt_) knob_.setX(knobX(queue.nowTrack(), queue.sum()));
    const auto& track = queue.current();
    if (!track || track->id == shownPoster_) return;
    shownPoster_ = track->id;
    username_.setText(core::textTruncate(app_, track->username, "...", W / 2, 30));
    userimage_.removeChildren();
    ui::newCircle(app_, {.group = userimage_, .image_url = track->userimage, .size = 115});
  }

  AutoPlayer& player_;
  App& app_;
  const Group group_;
  SpaceSummary space_;
  ScrollView scrollView_;
  Group content_;
  Group userimage_;
  Text username_;
  Text cursor_;
  Text count_;
  double counterY_ = 0;
  Group knob_;
  SeekKnob knobPicture_;
  Group pauseBtn_;
  Group resumeBtn_;
  Group followOff_;
  Group followOn_;
  std::optional<double> grabbedAt_;
  PostId shownPoster_;
};

void AutoPlayer::buildPanel(const SpaceSummary& space) {
  group_.attach<Panel>(*this, app_, group_, space);
}

}  // namespace vx::playback

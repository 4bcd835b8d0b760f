#include "openspace/older/older_room_view.h"

#include "contracts/styles.h"
#include "core/back_library.h"
#include "core/downloads.h"
#include "core/library.h"
#include "openspace/posting_tools.h"
#include "playback/auto_player.h"
#include "ui/btn.h"
#include "ui/palette.h"
#include "ui/screen_helpers.h"

namespace vx::openspace {
namespace {

constexpr Size kButtonHitSize{100, 110};
constexpr Size kMusicHitSize{124, 90};
constexpr Rect kTitlePlate{10, 150, W - 20, 60};
constexpr double kPostsTop = 240;
constexpr double kPostsBottomMargin = 120;
constexpr double kStyleTop = 130;
constexpr Point kPresenceFromTopRight{-168, 226};
constexpr double kBackgroundFadeTime = 500;
constexpr double kTitleWidth = 600;
constexpr double kAllPlayRise = 214;         // of its top, above the screen's bottom
constexpr double kToolColumnFromRight = 84;  // the middle of the posting tools' column

}  // namespace

OlderRoomView::OlderRoomView(App& app, const Options& options)
    : app_(app),
      backdrop_(app, {.group = options.group,
                      .postsTop = kPostsTop,
                      .postsBottomMargin = kPostsBottomMargin,
                      .onBottom = options.onBottom}) {
  const Group& group = options.group;
  presence_ = group.newGroup().at(Point(W, 0) + kPresenceFromTopRight);
  addTitlePlate(group, options.onDetail);
  header_ = group.newGroup();
  addHeaderBar(options);

  tools_ = group.newGroup();
  // The tools stand at the right, one above the other, under the users present.
  const double column = W - kToolColumnFromRight;
  const auto filters = addPostingTools(app, tools_,
                                       {.bar = false,
                                        .places = {.stamp = {column - 42, app.H - 366},
                                                   .textVoice = {column - 42, app.H - 262},
                                                   .recorder = {column - 70, app.H - 160}},
                                        .stampImage = "Images/openspace/stampBtn.png",
                                        .textVoiceImage = "Images/openspace/textvoice.png"});
  app.G.filter_openspace_reply = filters.reply;
  app.G.filter_openspace_setVoice = filters.setVoice;
  app.get<playback::AutoPlayer>()
      .setBtn(group, options.onAllPlay)
      .setPosition({20, app.H - kAllPlayRise});
}

void OlderRoomView::addTitlePlate(const Group& parent, const Action& action) {
  const Group plate = parent.newGroup().named("titlePlate");
  plate.newRoundedRect(kTitlePlate, 8).setAlpha(0.88);
  title_ = plate.newText({.size = 24, .color = Color::grey(110)}).at(kTitlePlate.center());
  plate.onTap(action);
}

void OlderRoomView::addHeaderBar(const Options& options) {
  ui::createBlackFilter(header_, {0, 0, W, ui::kTitleBarHeight}, Color::grey(240));
  header_.newRect({0, ui::kTitleBarHeight - 1, W, 1}, ui::kHairline);
  const auto addButton = [this](const char* image, double x, Size hitSize, Action action) {
    const Point center(x, ui::kTitleY - 4);
    return ui::newPushImage(app_, {.group = header_,
                                   .image = image,
                                   .focus = center,
                                   .filter = Rect::around(center, hitSize),
                                   .action = std::move(action)});
  };
  constexpr Size kBackHitSize{115, 100};
  ui::newPushImage(app_, {.group = header_,
                          .image = "Images/image/backBtn.png",
                          .focus = Point(44, ui::kTitleY),
                          .filter = Rect{0, ui::kTitleY - kBackHitSize.height / 2,
                                         kBackHitSize.width, kBackHitSize.height},
                          .action = [&app = app_] { app.get<core::BackLibrary>().action(); }})
      .named("back");
  addButton("Images/openspace/notificationBtnBg.png", 195, kButtonHitSize, options.onBell);
  pushMark_ =
      header_.newImage("Images/openspace/notificationOn.png").at({195, ui::kTitleY - 4}).hidden();
  addButton("Images/openspace/shareBtnBg.png", 315, {86, 110}, options.onShare);
  addButton("Images/openspace/menuBtnBg.png", 435, kButtonHitSize, options.onDetail);
  header_.newImage("Images/btn/btn2.png").at({W - 70, ui::kTitleY - 4});
  musicOn_ = addButton("Images/openspace/bgmOn.png", W - 70, kMusicHitSize, options.onMusic);
  musicOff_ = addButton("Images/openspace/bgmOff.png", W - 70, kMusicHitSize, options.onMusic);
  showMusicSwitch(true);
}

void OlderRoomView::showMusicSwitch(bool on) const {
  musicOn_.setVisible(on);
  musicOff_.setVisible(!on);
}

void OlderRoomView::showTitle(const std::string& title) const {
  title_.setText(core::textTruncate(app_, title, "...", kTitleWidth, 30));
}

Ref<OsRightArea> OlderRoomView::setPresence(bool postingClosed) {
  presence_.removeChildren();
  if (postingClosed) tools_.setVisible(false);
  const Group area = presence_.newGroup();
  using enum OsRightArea::Background;
  return area.attach<OsRightArea>(app_, area, postingClosed ? longPanel : panel);
}

void OlderRoomView::showBackground(const OpenSpaceRecord& record, bool fadeIn) {
  const Group layer = backdrop_.newBackground(1);
  if (!record.type) return;
  if (record.type != OpenSpaceRecord::kOwnPicture) {
    app_.get<contracts::Styles>().showBgi(layer, *record.type).setY(kStyleTop);
    return;
  }
  layer.faded(fadeIn ? 0 : 1);
  backdrop_.showOwnPicture(layer, record.bgi, [layer, fadeIn] {
    if (fadeIn) layer.transitionTo({.time = kBackgroundFadeTime, .alpha = 1});
  });
}

}  // namespace vx::openspace

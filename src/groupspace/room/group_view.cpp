#include "groupspace/room/group_view.h"

#include "contracts/styles.h"
#include "core/back_library.h"
#include "core/downloads.h"
#include "core/library.h"
#include "openspace/posting_tools.h"
#include "ui/btn.h"
#include "ui/palette.h"
#include "ui/screen_helpers.h"

namespace vx::groupspace {
namespace {

using openspace::OsRightArea;

constexpr Size kButtonHitSize{115, 100};
constexpr double kButtonPitch = 150;
constexpr double kBackCenterX = 44;
constexpr Rect kTitlePlate{20, ui::kTitleBarHeight + 25, W - 40, 60};
constexpr double kPostsTop = 240;
constexpr double kPostsBottomMargin = 140;
constexpr Point kPresenceFromCorner{-238, -141};
constexpr double kBackgroundFadeTime = 500;

}  // namespace

GroupView::GroupView(App& app, const Options& options)
    : app_(app),
      backdrop_(app, {.group = options.group,
                      .postsTop = kPostsTop,
                      .postsBottomMargin = kPostsBottomMargin,
                      .onBottom = options.onBottom}) {
  const Group& group = options.group;
  addTitlePlate(group, options.onDetail);
  header_ = group.newGroup();
  addHeaderBar(options);
  addPresence(options.onMembers);

  const auto filters = openspace::addPostingTools(app, group);
  app.G.filter_closespace_reply = filters.reply;
  app.G.filter_closespace_setVoice = filters.setVoice;
}

void GroupView::addTitlePlate(const Group& parent, const Action& action) {
  const Group plate = parent.newGroup().named("titlePlate");
  plate.newRoundedRect(kTitlePlate, kTitlePlate.height / 2).setAlpha(0.88);
  title_ =
      plate.newText({.size = 24, .color = Color::grey(90), .bold = true}).at(kTitlePlate.center());
  plate.onTap(action);
}

void GroupView::addHeaderBar(const Options& options) {
  ui::createBlackFilter(header_, {0, 0, W, ui::kTitleBarHeight}, ui::rgbFunction(2));
  header_.newRect({0, ui::kTitleBarHeight - 1, W, 1}, ui::kHairline);
  const auto addButton = [this](const char* image, double x, Action action) {
    const Point center(x, ui::kTitleY - 4);
    ui::newPushImage(app_, {.group = header_,
                            .image = image,
                            .focus = center,
                            .filter = Rect::around(center, kButtonHitSize),
                            .action = std::move(action)});
    return center;
  };
  ui::newPushImage(app_, {.group = header_,
                          .image = "Images/image/backBtn.png",
                          .focus = Point(kBackCenterX, ui::kTitleY),
                          .filter = Rect{0, ui::kTitleY - kButtonHitSize.height / 2,
                                         kButtonHitSize.width, kButtonHitSize.height},
                          .action = [&app = app_] { app.get<core::BackLibrary>().action(); }})
      .named("back");
  const Point bell =
      addButton("Images/openspace/notificationBtnBg.png", W / 2 - kButtonPitch, options.onBell);
  pushMark_ = header_.newImage("Images/openspace/notificationOn.png").at(bell).hidden();
  addButton("Images/icon/closespaceInvite.png", W / 2, options.onInvite);
  addButton("Images/openspace/menuBtnBg.png", W / 2 + kButtonPitch, options.onDetail);
}

void GroupView::addPresence(const Action& action) {
  const Group strip = header_.newGroup().at(Point(W, app_.H) + kPresenceFromCorner);
  presence_ = strip.attach<OsRightArea>(app_, strip, OsRightArea::Background::image);
  // Not the strip itself, whose bubbles fly all over the posts.
  header_.newHitArea(strip.bounds()).named("members").onTap(action);
}

void GroupView::show(const GroupSpaceRecord& record, bool fadeIn) {
  title_.setText(core::textTruncate(app_, record.title, "...", kTitlePlate.width, 30));
  showBackground(record, fadeIn);
}

void GroupView::showBackground(const GroupSpaceRecord& record, bool fadeIn) {
  const std::pair wanted(record.type, record.bgi);
  if (std::exchange(shownBackground_, wanted) == wanted) return;
  const Group layer = backdrop_.newBackground(fadeIn ? 0 : 1);
  if (!record.type) return;

  const auto reveal = [layer, fadeIn] {
    if (fadeIn) layer.transitionTo({.time = kBackgroundFadeTime, .alpha = 1});
  };
  if (record.type != GroupSpaceRecord::kOwnPicture) {
    app_.get<contracts::Styles>().showBgi(layer, *record.type);
    return reveal();
  }
  backdrop_.showOwnPicture(layer, record.bgi, reveal);
}

}  // namespace vx::groupspace

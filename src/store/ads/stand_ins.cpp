#include "store/ads/stand_ins.h"

#include "core/translations.h"
#include "ui/btn.h"
#include "ui/screen_helpers.h"

namespace vx::store {
namespace {

constexpr Color kBackdrop = ui::rgbFunction(15);
constexpr Color kPaleText = ui::rgbFunction(13);
constexpr Size kBannerSize{W, 100};
constexpr Size kProgressSize{480, 12};

void addLine(const Group& group, std::string text, Point center, double size, Color color) {
  group
      .newText({.text = std::move(text),
                .size = size,
                .color = color,
                .bold = color == kWhite,
                .width = W - 100,
                .align = Align::center})
      .at(center);
}

}  // namespace

void PlaceholderAd::showBanner(Point position) {
  const Group group = open({.filter = std::nullopt, .backEntry = false, .holdNotices = false});
  const Rect frame{position.x, position.y, kBannerSize.width, kBannerSize.height};
  ui::createBlackFilter(group, frame, kBackdrop);
  addLine(group, title(), frame.center(), 26, kWhite);
  addCloseButton(frame.at(Anchor::centerRight) - Point(50, 0));
  report("didDisplay");
}

void PlaceholderAd::showPage() {
  openFullScreen();
  report("didDisplay");
}

void PlaceholderAd::showVideo() {
  const Group group = openFullScreen();
  const Rect track = Rect::around({W / 2, app_.H / 2 + 230}, kProgressSize);
  addLine(group, core::tr(app_, "StandInAdWatch"), track.center() + Point(0, 56), 26, kPaleText);
  group.newRoundedRect(track, track.height / 2, kWhite.withAlpha(50));
  group.newRoundedRect({0, 0, track.height, track.height}, track.height / 2, ui::kGreen)
      .at(Anchor::centerLeft, track.at(Anchor::centerLeft))
      .transitionTo({.time = kVideoTime, .width = track.width});
  app_.timers().performWithDelay(sheet_.lifetime(), kVideoTime, [this] {
    report("reward");
    close();
  });
  report("didDisplay");
}

Group PlaceholderAd::open(ui::SheetSetup setup) {
  // The ad that is replaced goes without a word: its "closed" would be taken for the new one's.
  sheet_.group().parent().removeSelf();
  report("willDisplay");
  setup.onClose = [this] { report("closed"); };
  sheet_ = ui::Sheet(app_, std::move(setup));
  return sheet_.group();
}

Group PlaceholderAd::openFullScreen() {
  const Group group = open({.holdAutoPlay = true});
  const Point center = app_.screen().center();
  ui::createBlackFilter(group, app_.screen(), kBackdrop);
  group.newImage("Images/ads/stand_in.png").at(center - Point(0, 170));
  addLine(group, title(), center + Point(0, 40), 34, kWhite);
  addLine(group, core::tr(app_, "StandInAdNote"), center + Point(0, 120), 24, kPaleText);
  addCloseButton({W - 60, ui::kTitleY});
  return group;
}

void PlaceholderAd::addCloseButton(Point center) const {
  ui::newPushImage(app_, {.group = sheet_.group(),
                          .image = "Images/ads/stand_in_close.png",
                          .focus = center,
                          .action = sheet_.closer()});
}

std::string PlaceholderAd::title() const {
  return core::tr(app_, "StandInAd") + " (" + network_ + ")";
}

}  // namespace vx::store

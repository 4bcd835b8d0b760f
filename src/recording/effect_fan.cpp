#include "recording/effect_fan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "ui/palette.h"
#include "ui/screen_helpers.h"

namespace vx::recording {
namespace {

struct Slot {
  FanChoice choice;
  const char* icon;
  const char* bubble;
  double angle;  // clockwise from straight up
  double radius;
};

constexpr double kInner = 270;
constexpr double kOuter = 410;
constexpr std::array<Slot, 8> kSlots{{
    {FanChoice::female, "voice_filter_kobito", "BubbleKobito", 0, kInner},
    {FanChoice::male, "voice_filter_giant", "BubbleGiant", 22.5, kInner},
    {FanChoice::robot, "voice_filter_robot", "BubbleRobot", 45, kInner},
    {FanChoice::echo, "voice_filter_echo", "BubbleEcho", 67.5, kInner},
    {FanChoice::cancel, "voice_filter_cancel", "BubbleCancel", 90, kInner},
    {FanChoice::twitter, "shareTwitter", "BubbleTwitter", 33.75, kOuter},
    {FanChoice::share, "share", "BubbleShare", 56.25, kOuter},
    {FanChoice::settings, "recordSetting", "BubbleSetting", 78.75, kOuter},
}};

constexpr Point kCenter{56, 56};
constexpr Rect kButton{0, 0, 140, 140};
constexpr Point kBubbleOffset{0, -180};
constexpr double kAboveFan = -400;  // the bubble's y where it clears every icon
constexpr double kHitMargin = 10;
constexpr double kOpenTime = 300;
constexpr double kFoldTime = 550;

bool isOffered(FanChoice choice, const HostPage& page) {
  if (choice == FanChoice::settings) return !page.isTutorial();
  const bool shares = choice == FanChoice::twitter || choice == FanChoice::share;
  return !shares || !(page.isTutorial() || page.place == Place::closespace);
}

// The bubble floats above the finger, and as that moves out it rises until it hides no icon.
Point bubblePlace(Point finger) {
  const Point fromButton = finger - kButton.center();
  const double out = std::hypot(fromButton.x, fromButton.y) - kButton.width / 2;
  const Point place = finger + kBubbleOffset;
  return {place.x, std::lerp(place.y, std::min(place.y, kAboveFan),
                             std::clamp(out / kButton.width, 0.0, 1.0))};
}

}  // namespace

EffectFan::EffectFan(App& app, const Group& group, const HostPage& page, Point origin, Point finger)
    : app_(app),
      group_(group),
      overlay_(ui::createBlackFilter(group, app.screen())),
      fan_(group.newGroup().at(origin)),
      // A button on the right half opens its fan to the left: opened to the right, as on the left
      // half, most of the icons, cancel among them, would lie off the screen.
      opensLeft_(origin.x + kCenter.x > W / 2) {
  // The icons fly out over the button.
  addHeldButton();
  addIcons(page);

  std::vector<std::string> frames{"Images/recBubble/BubbleRec.png"};
  for (const Slot& slot : kSlots) {
    frames.push_back(std::string("Images/recBubble/") + slot.bubble + ".png");
  }
  bubble_ = group.newMovieClip(frames).at(finger + kBubbleOffset);
}

// The dimming lies over the whole screen, not just under the button in its page: there it would
// leave bright whatever the page draws after the button (the older room's "play all") and a notice
// banner shown at the press, which the hint then crosses. The page's own button lies under it, so
// the same picture stands in for it above.
void EffectFan::addHeldButton() {
  heldButton_ = fan_.newGroup();
  heldButton_.newImage("Images/recordingBtn.png").at(Anchor::topLeft, {});
}

void EffectFan::addIcons(const HostPage& page) {
  for (const Slot& slot : kSlots) {
    const Image image = fan_.newImage(std::string("Images/recIcon/") + slot.icon + ".png").at({});
    image.setVisible(isOffered(slot.choice, page));
    const double angle = slot.angle * std::numbers::pi / 180;
    image.transitionTo({.time = kOpenTime,
                        .x = kCenter.x + (opensLeft_ ? -1 : 1) * slot.radius * std::sin(angle),
                        .y = kCenter.y - slot.radius * std::cos(angle),
                        .rotation = 720,
                        .easing = Easing::outExpo});
    icons_.push_back({image, slot.choice});
  }
}

void EffectFan::track(Point finger) {
  const Point local = fan_.contentToLocal(finger);
  bubble_.setPosition(fan_.localToContent(bubblePlace(local)));
  // The icons fly out from under the finger, which must not choose one by trembling.
  if (kButton.contains(local)) return choose(FanChoice::none);
  for (const Icon& icon : icons_) {
    if (!icon.image.contentBounds().grown(kHitMargin).contains(finger)) continue;
    if (icon.image.isVisible()) choose(icon.choice);
    return;
  }
  choose(FanChoice::none);
}

void EffectFan::choose(FanChoice choice) {
  const FanChoice before = std::exchange(choice_, choice);
  if (before == choice) return;
  bubble_.setFrame(static_cast<int>(choice));
}

void EffectFan::fold(BubbleEnd end) {
  overlay_.removeSelf();
  heldButton_.removeSelf();
  for (const Icon& icon : icons_) {
    icon.image.cancelTransitions();
    icon.image.transitionTo({.time = kFoldTime,
                             .x = kCenter.x,
                             .y = kCenter.y,
                             .rotation = 0,
                             .easing = Easing::inExpo});
  }
  const Shape blocker = group_.newHitArea({W - 167, app_.H - 162, 160, 160});
  blocker.swallowInput();
  app_.timers().performWithDelay(group_.lifetime(), kFoldTime, [this, blocker, end] {
    blocker.removeSelf();
    fan_.removeSelf();
    if (end == BubbleEnd::vanish) group_.removeSelf();
  });
  sendBubble(end);
}

void EffectFan::sendBubble(BubbleEnd end) {
  const Action remove = [group = group_] { group.removeSelf(); };
  if (end == BubbleEnd::vanish) {
    bubble_.removeSelf();
  } else if (end == BubbleEnd::fall) {
    bubble_.transitionTo({.time = 1200,
                          .x = W / 2,
                          .y = app_.H + 400,
                          .easing = Easing::inQuad,
                          .onComplete = remove});
  } else {
    bubble_.transitionTo({.time = 400, .y = 20, .delta = true, .easing = Easing::outQuad});
    bubble_.transitionTo(
        {.time = 1400, .delay = 300, .y = -400, .easing = Easing::inQuad, .onComplete = remove});
  }
}

}  // namespace vx::recording

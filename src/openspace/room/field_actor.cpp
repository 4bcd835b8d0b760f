#include "openspace/room/field_actor.h"

#include "core/downloads.h"
#include "core/library.h"
#include "ui/screen_helpers.h"

namespace vx::openspace {
namespace {

constexpr double kAvatarScale = 0.15;

// These are in the figure's own units.
constexpr Point kHeadTop{1099 / 2.0, 0};
constexpr double kNameSize = 150;
constexpr double kNameFitSize = 126;
constexpr double kNameWidth = 944.44;
constexpr double kNamePlateHeight = 220;
constexpr double kNamePadding = 60;
constexpr double kWidestName = 740;  // leaves a gap before the neighbour's, who stands 800 away
constexpr double kBadgeScale = 3;
constexpr Size kBadgeSize{104 * kBadgeScale, 104 * kBadgeScale};  // the circle mask's, scaled so
constexpr double kBadgeShift = 250;  // of the name, to make room for the badge
constexpr double kBalloonScale = 5.556;
constexpr double kMarkScale = 6.667;
constexpr Point kBalloonFoot{0, -100};
constexpr Point kMarkFoot{340, 560};

constexpr Color kOwnNameColor{161, 237, 49};
constexpr Color kNamePlateColor{30, 36, 44, 190};

// The badge stands where the name began, and the name moves over to its right.
void addBadge(const Group& label, const Text& name, const core::Download& file) {
  if (!file.ok) return;
  const double halfName = name.width() / 2;
  const Rect frame = Rect::around({-halfName, 0}, kBadgeSize);
  for (const DisplayObject& part : label.children()) part.translate({kBadgeShift, 0});
  const Group badge = label.newContainer(frame).named("badge");
  badge.setMask("Images/Mask/circle.png", frame.center(), kBadgeScale);
  ui::vxscale(kBadgeSize, badge.newImage(file.name, file.dir).at(frame.center()));
  label.newHitArea(Rect::around({halfName, 0}, kBadgeSize));
}

// Where the avatars walk, and the margin of a figure's centre within it.
struct MoveArea {
  explicit MoveArea(const App& app) : y1(app.H - 420), y2(app.H - 80) {}
  const double x1 = 50;
  const double x2 = W - 50;
  const double y1;
  const double y2;
  static constexpr double kMargin = 70;
};

// Until it is given a cell, a figure stands somewhere in the area.
Point randomStart(App& app) {
  const MoveArea area(app);
  return {static_cast<double>(app.random().between(static_cast<int>(area.x1 + MoveArea::kMargin),
                                                   static_cast<int>(area.x2 - MoveArea::kMargin))),
          static_cast<double>(
              app.random().between(static_cast<int>(area.y1), static_cast<int>(area.y2)))};
}

}  // namespace

FieldActor::FieldActor(App& app, const Group& parent, PresenceRecord user, Action onArrived)
    : app_(app),
      user_(std::move(user)),
      avatar_(app, {.scale = kAvatarScale, .position = randomStart(app), .avatarShadow = true}) {
  const MoveArea area(app);
  avatar_.setMoveArea(area.x2, area.y2, area.x1, area.y1);
  if (app.userInfoData.lightMode) {
    light_ = std::make_unique<avatar::Preavatar>(app);
    light_->setMoveArea(area.x2, area.y2, area.x1, area.y1);
    holder_ = parent.newGroup().named("actor");
    light_->create(holder_, user_.uid, user_.userimage_url);
    light_->addEventListener<avatar::AvatarCreatedEvent>(
        holder_.lifetime(), [onArrived = std::move(onArrived)](const auto&) { onArrived(); });
    return;
  }
  holder_ = avatar_.create(parent, {.uid = user_.uid, .scale = "space"}).named("actor");
  avatar_.addEventListener<avatar::AvatarCreatedEvent>(
      holder_.lifetime(), [onArrived = std::move(onArrived)](const auto&) { onArrived(); });
}

std::string FieldActor::setObject(const DisplayObject& object, double y) {
  return light_ ? light_->setObject(object) : avatar_.setObject(object, kHeadTop + Point(0, y));
}

void FieldActor::removeObject(const std::string& id) {
  light_ ? light_->removeObject(id) : static_cast<void>(avatar_.removeObject(id));
}

void FieldActor::stand(Point feet) {
  standing_ = true;
  figure().place(Anchor::bottomCenter, feet);
  addNameLabel();
  if (light_) return;
  avatar_.lookUpCenter();
  avatar_.randomActionOnSpace();
  avatar_.view().showUserMinipage(user_.uid);
}

void FieldActor::addNameLabel() {
  const Group label = holder_.newGroup();
  label.setFlattened(true);
  TextOptions text{
      .text = core::textTruncate(app_, user_.username, "...", kNameWidth, kNameFitSize, true),
      .size = kNameSize,
      .color = Color::grey(0, 220),
      .bold = true};
  const Text shadow = label.newText(text).at({0, 11});
  text.color = user_.uid == app_.userInfoData.id ? kOwnNameColor : kWhite;
  const Text name = label.newText(text).at({});
  // A plate keeps the name readable in a bright room, and a long name is narrowed so that it
  // stays clear of the neighbour's.
  label
      .newRoundedRect(Rect::around({0, 6}, {shadow.width() + 2 * kNamePadding, kNamePlateHeight}),
                      kNamePlateHeight / 2, kNamePlateColor)
      .toBack();
  ui::shrinkToWidth(kWidestName, label);
  setObject(label);

  if (user_.badge_url.empty()) return;
  app_.get<core::Downloads>().checkDownload(
      label.lifetime(), user_.badge_url,
      [label, name](const core::Download& file) { addBadge(label, name, file); });
}

Group FieldActor::newBalloon() const {
  return newSign("Images/recordingBalloon.png", kBalloonScale, kBalloonFoot);
}

Group FieldActor::newPlayingMark() const {
  return newSign("Images/playingIconOnAvatar.png", kMarkScale, kMarkFoot);
}

Group FieldActor::newSign(const char* picture, double scale, Point foot) const {
  const Group sign = holder_.newGroup();
  sign.newImage(picture).at(Anchor::bottomCenter, foot).scaled(scale);
  return sign;
}

}  // namespace vx::openspace

#include "openspace/post_list/os_right_area.h"

#include <algorithm>
#include <limits>
#include <span>

#include "core/downloads.h"
#include "core/vxnetwork.h"
#include "platform/crypto.h"
#include "ui/userimage.h"

namespace vx::openspace {
namespace {

constexpr double kPanelWidth = 157;
constexpr double kRoomAroundPanel = 1136 - 500;
constexpr double kRoomAroundLongPanel = 1136 - 887;
constexpr double kContainerY = 50;
constexpr std::size_t kFacesPerRow = 4;
constexpr double kRowPitch = 50;
constexpr double kFaceSize = 50;
constexpr double kDimmedDisc = 22;  // radius
constexpr Color kDimmer = Color::grey(0, 140);
constexpr std::size_t kRowOfFaces = 3;
constexpr double kRowFaceSize = 60;
constexpr double kRowFacePitch = 48;

Image newBubble(const Group& group, Point faceCorner) {
  return group.newImage("Images/icon/bubbleOnloginUser.png")
      .at(Anchor::bottomRight, faceCorner + Point(kFaceSize + 4, kFaceSize + 4));
}

bool looksTheSame(const PresenceRecord& a, const PresenceRecord& b) {
  return a.status == b.status && a.userimage_url == b.userimage_url;
}

}  // namespace

struct OsRightArea::Style {
  Point origin;
  double pitch;
  std::size_t maxUsers = std::numeric_limits<std::size_t>::max();
  bool waitsForPicture = false;
  bool dimsLeavers = false;
  double flightTime;
  double flightHeight;

  Point corner(std::size_t index) const {
    return origin + Point(pitch * static_cast<double>(index % kFacesPerRow),
                          kRowPitch * static_cast<double>(index / kFacesPerRow));
  }
};

OsRightArea::OsRightArea(App& app, const Group& group, Background background)
    : app_(app), panel_(group) {
  if (background == Background::image) {
    group.newImage("Images/loginUsersBg.png");
  } else {
    const double around = background == Background::panel ? kRoomAroundPanel : kRoomAroundLongPanel;
    group.newRoundedRect({0, 0, kPanelWidth, app.H - around}, 6, kWhite.withAlpha(215))
        .setStroke({123, 203, 65}, 3);
    group.newImage("Images/icon/loginTitle.png").at(Anchor::topLeft, {40, 19});
  }
  container_ = group.newGroup().at({0, kContainerY});
  faces_ = container_.newGroup();
}

void OsRightArea::setLoginUser(const std::vector<PresenceRecord>& users) {
  // Four faces overlap a little to fit across the panel.
  draw(users, {.origin = {3, 0},
               .pitch = (kPanelWidth - kFaceSize - 2) / (kFacesPerRow - 1),
               .flightTime = 2000,
               .flightHeight = 500});
}

void OsRightArea::loginUsers(const std::vector<PresenceRecord>& users) {
  draw(users, {.origin = {16, -25},
               .pitch = 48,
               .maxUsers = 2 * kFacesPerRow,
               .waitsForPicture = true,
               .dimsLeavers = true,
               .flightTime = 3000,
               .flightHeight = app_.H});
}

void OsRightArea::draw(const std::vector<PresenceRecord>& users, const Style& style) {
  const auto shown = std::span(users).first(std::min(users.size(), style.maxUsers));
  // Most polls bring nothing new, and then the screen stays still.
  if (!std::ranges::equal(shown, drawn_, looksTheSame)) {
    drawn_.assign(shown.begin(), shown.end());
    faces_.removeChildren();
    for (std::size_t i = 0; i < shown.size(); ++i) drawFace(shown[i], style.corner(i), style);
  }
  for (std::size_t i = 0; i < users.size(); ++i) {
    if (users[i].status != Presence::posted) continue;
    if (i < shown.size()) releaseBubble(style.corner(i), style);
    // Also for a user without a place, who would otherwise stay "posted" for good.
    if (users[i].uid == app_.userInfoData.id) postedAction();
  }
}

void OsRightArea::drawFace(const PresenceRecord& user, Point corner, const Style& style) const {
  const Group face = faces_.newGroup().at(corner);
  const auto fill = [&app = app_, face, user, dims = style.dimsLeavers] {
    face.setName("presentUser");
    ui::newCircle(app, {.group = face, .image_url = user.userimage_url, .size = kFaceSize});
    if (dims && user.status == Presence::leave) {
      face.newCircle({kFaceSize / 2, kFaceSize / 2}, kDimmedDisc, kDimmer).setName("absent");
    }
    if (user.status == Presence::recording) newBubble(face, {});
  };
  if (!style.waitsForPicture) return fill();
  // A face that cannot be had leaves its place empty.
  app_.get<core::Downloads>().checkDownload(face.lifetime(), user.userimage_url,
                                            [fill](const core::Download& picture) {
                                              if (picture.ok) fill();
                                            });
}

Group OsRightArea::loginUsers2(SpaceId sid) {
  const Group row = panel_.newGroup();
  const auto drawRow = [this, row](const core::ServerReply& reply) {
    const std::vector<PresenceRecord> users = PresenceRecord::readList(reply["users"]);
    for (std::size_t i = 0; i < std::min(users.size(), kRowOfFaces); ++i) {
      const Group face = row.newGroup().at({kRowFacePitch * static_cast<double>(i), 0});
      const bool dimmed = users[i].uid != app_.userInfoData.id;
      app_.get<core::Downloads>().checkDownload(
          face.lifetime(), users[i].userimage_url,
          [this, face, url = users[i].userimage_url, dimmed](const core::Download& picture) {
            if (!picture.ok) return;
            face.setName("rowUser");
            ui::newCircle(app_, {.group = face, .image_url = url, .size = kRowFaceSize});
            if (dimmed) {
              face.newCircle({kRowFaceSize / 2, kRowFaceSize / 2}, kDimmedDisc, kDimmer)
                  .setName("absent");
            }
          });
    }
  };
  app_.get<core::Vxnetwork>().networkRequest2(
      row.lifetime(), {.url = app_.config.urlBaseImage + "/closespace/polling.php",
                       .fields = core::userFields(app_, {{"sid", sid}}),
                       .listener = drawRow});
  return row;
}

// It flies in the container, where the next draw leaves it alone.
void OsRightArea::releaseBubble(Point corner, const Style& style) const {
  const Image bubble = newBubble(container_, corner);
  bubble.transitionTo({.time = style.flightTime,
                       .x = app_.random().between(-static_cast<int>(W), 0),
                       .y = -style.flightHeight,
                       .easing = Easing::inQuad,
                       .onComplete = [bubble] { bubble.removeSelf(); }});
}

}  // namespace vx::openspace

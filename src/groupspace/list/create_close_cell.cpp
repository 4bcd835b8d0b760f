#include "groupspace/list/create_close_cell.h"

#include <algorithm>

#include "core/library.h"
#include "groupspace/list/closespacecell_view.h"
#include "ui/palette.h"
#include "ui/userimage.h"

namespace vx::groupspace {
namespace {

constexpr double kCellHeight = 148;
constexpr double kBackingHeight = 160;
constexpr double kMiddle = kCellHeight / 2;
constexpr double kRightEdge = W - 30;
constexpr Color kRuleColor = Color::grey(217);

constexpr double kLogoSize = 118;
constexpr double kLogoRise = 20;  // of its centre above the middle

constexpr Rect kCountBox{165, 83, 78, 35};
constexpr Color kCountWithFaces{232, 72, 61};
constexpr Color kCountWithoutFaces{170, 178, 198};
constexpr double kRoomForCount = 55;

constexpr std::size_t kMostFaces = 8;
constexpr double kFaceSize = 40;
constexpr double kFacesX = 153;
constexpr double kFaceStep = 45;
constexpr double kFacesY = 76;

constexpr double kTitleX = 160;
constexpr double kTitleWidth = 380;
constexpr double kTitleSize = 28;
constexpr double kOneLineRise = 10;
constexpr double kTwoLinesRise = 32;

}  // namespace

CreateCloseCell::CreateCloseCell(App& app, const Group& group, const GroupSpaceRecord& record)
    : group(group), space(group.newGroup()), cellID(++app.get<CloseCells>().lastCellID), app_(app) {
  space.newRect({0, 0, W, kBackingHeight}, kClear);
  space.newHitArea({0, 0, W, kCellHeight});
  group.newLine({{150, 130}, {W - 20, 130}}, kRuleColor);
  changing_ = group.newGroup();
  reload(record);
}

void CreateCloseCell::reload(const GroupSpaceRecord& record) {
  sid = record.sid;
  changing_.removeChildren();

  date = changing_.newText({core::diffTime(app_, record.update_date), 21, Color::grey(90)})
             .at(Anchor::topRight, {kRightEdge, 20});
  noRead = changing_.newGroup();
  if (record.unread_num > 0) addUnreadBadge(noRead, record.unread_num);
  groupLogo = ui::newCircle(app_, {.group = changing_,
                                   .image_url = record.icon,
                                   .position = {18, kMiddle - kLogoRise - kLogoSize / 2},
                                   .size = kLogoSize});

  double offset = 0;
  if (record.member_count) {
    const Rect box = kCountBox;
    changing_.newRoundedRect(box, 6, record.users.empty() ? kCountWithoutFaces : kCountWithFaces)
        .setName("member count");
    changing_
        .newText({std::to_string(record.users.size()) + "/" + std::to_string(*record.member_count),
                  22, kWhite, true})
        .at(box.center());
    offset = kRoomForCount;
  }
  users = changing_.newGroup();
  for (std::size_t i = 0; i < std::min(record.users.size(), kMostFaces); ++i) {
    const double x = offset + kFacesX + kFaceStep * static_cast<double>(i + 1);
    ui::newCircle(app_, {.group = users,
                         .image_url = record.users[i].userimage_url,
                         .position = {x, kFacesY},
                         .size = kFaceSize,
                         .notBackground = true})
        .setName("face");
  }

  TextOptions options{.text = core::textTruncate(app_, record.title.empty() ? "??" : record.title,
                                                 "...", 2 * kTitleWidth, kTitleSize),
                      .size = kTitleSize,
                      .color = ui::rgbFunction(15)};
  const bool oneLine = app_.stage().measureText(options).width <= kTitleWidth;
  if (!oneLine) options.width = kTitleWidth;
  title = changing_.newText(options).at(
      Anchor::centerLeft, {kTitleX, kMiddle - (oneLine ? kOneLineRise : kTwoLinesRise)});
}

}  // namespace vx::groupspace

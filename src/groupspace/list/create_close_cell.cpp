#include "groupspace/list/create_close_cell.h"

#include <algorithm>

#include "core/library.h"
#include "core/translations.h"
#include "groupspace/closespace_model.h"
#include "groupspace/edit/closespace_edit.h"
#include "groupspace/list/closespacecell_view.h"
#include "groupspace/member_invitation.h"
#include "ui/menu.h"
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

constexpr double kMenuTapWidth = 110;

}  // namespace

CreateCloseCell::CreateCloseCell(App& app, const Group& group, const GroupSpaceRecord& record)
    : group(group),
      space(group.newGroup()),
      delete_(group.newGroup()),
      cellID(++app.get<CloseCells>().lastCellID),
      app_(app) {
  space.newRect({0, 0, W, kBackingHeight}, kClear);
  space.newHitArea({0, 0, W, kCellHeight});
  group.newLine({{150, 130}, {W - 20, 130}}, kRuleColor);
  changing_ = group.newGroup();
  delete_.toFront();
  delete_.newImage("Images/btn/menuBtn.png").at({W - kMenuTapWidth / 2, kMiddle});
  delete_.newHitArea({W - kMenuTapWidth, 0, kMenuTapWidth, kCellHeight})
      .named("menuBtn")
      .onTap([this] { openMenu(); });
  reload(record);
}

void CreateCloseCell::reload(const GroupSpaceRecord& record) {
  sid = record.sid;
  changing_.removeChildren();

  date = changing_.newText({core::diffTime(app_, record.update_date), 21, Color::grey(90)})
             .at(Anchor::topRight, {kRightEdge, 20});
  noRead = changing_.newGroup();
  if (record.unread_num) addUnreadBadge(app_, noRead, *record.unread_num);
  groupLogo = ui::newCircle(app_, {.group = changing_,
                                   .image_url = record.icon,
                                   .position = {18, kMiddle - kLogoRise - kLogoSize / 2},
                                   .size = kLogoSize});

  double offset = 0;
  const Group count = changing_.newGroup();
  if (record.member_count) {
    const Rect box = kCountBox;
    count.newRoundedRect(box, 6, record.users.empty() ? kCountWithoutFaces : kCountWithFaces)
        .setName("member count");
    count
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

  const bool editing = app_.G.tableSwich;
  delete_.setVisible(editing);
  for (const DisplayObject& part :
       {DisplayObject(date), DisplayObject(noRead), DisplayObject(users), DisplayObject(count)}) {
    part.setVisible(!editing);
  }
}

void CreateCloseCell::openMenu() {
  const auto item = [this](const char* key, Action action, Color color = ui::kDarkGreen) {
    return ui::MenuItem{
        .str = core::tr(app_, key), .fontColor = color, .action = std::move(action)};
  };
  ui::newMenu(app_, group.lifetime(),
              {item("EditGroup", [this] { editGroup(); }),
               item("AddNewMember",
                    [this] {
                      showInvitation(app_, {.owner = group.lifetime(),
                                            .sid = sid,
                                            .onInvited = [this](const InviteReply& reply) {
                                              app_.get<CloseCells>().newThreadAction(
                                                  reply.sid ? reply.sid : sid);
                                            }});
                    }),
               item(
                   "LeaveThisGroup", [this] { leaveGroup(); }, ui::kWarningColor)});
}

// The sheet edits the group that `closespace_id` names, and keeps what the server saved in the
// group's cached record, which the row is then drawn from.
void CreateCloseCell::editGroup() {
  app_.G.closespace_id = sid;
  ClosespaceEdit::show(app_, {.owner = group.lifetime(), .action = [this] {
                                if (const auto* record = app_.get<ClosespaceModel>().find(sid)) {
                                  reload(*record);
                                }
                              }});
}

// The list takes the row away first; the request outlives it.
void CreateCloseCell::leaveGroup() const {
  const SpaceId leaving = sid;
  App& app = app_;
  auto& cells = app.get<CloseCells>();
  cells.deleteAction(leaving);
  cells.countGroupNum();
  app.get<ClosespaceModel>().leaveSpace(app.lifetime(), leaving,
                                        [&app, leaving](const LeaveOutcome& outcome) {
                                          if (outcome.left()) {
                                            app.get<CloseCells>().delThreadAction(leaving);
                                          }
                                        });
}

}  // namespace vx::groupspace

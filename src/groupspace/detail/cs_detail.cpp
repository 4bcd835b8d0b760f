#include "groupspace/detail/cs_detail.h"

#include <memory>

#include "contracts/users.h"
#include "core/downloads.h"
#include "core/library.h"
#include "core/services.h"
#include "core/translations.h"
#include "groupspace/closespace_model.h"
#include "groupspace/edit/closespace_edit.h"
#include "groupspace/list/closespacelist_model.h"
#include "platform/display/scroll_view.h"
#include "ui/btn.h"
#include "ui/menu.h"
#include "ui/response_popup.h"
#include "ui/userimage.h"

namespace vx::groupspace {
namespace {

constexpr Color kDimmer = Color::grey(0, 178);  // alpha 0.7
constexpr double kMargin = 40;
constexpr double kTextWidth = W - 2 * kMargin;
constexpr double kTextSize = 24;  // of the title and the description
constexpr Color kTextGrey = Color::grey(100);
constexpr double kOneLine = 75;
// The estimate of a title of two lines; a longer title gets a box of three.
constexpr double kTwoLines = 73.6;
constexpr double kTwoLineBox = 60;
constexpr double kThreeLineBox = 90;
constexpr double kShortestDescription = 100;
constexpr double kDescriptionPadding = 20;
constexpr double kDescriptionTextTop = 40;
constexpr double kHeaderHeight = 75;
constexpr double kHeaderSize = 18;
constexpr double kGridBelowHeader = 70;
constexpr double kLeaveBelowLastRow = 110;
constexpr double kLeaveWithoutMembers = 270;
constexpr Size kCell{300, 90};
constexpr double kColumnGap = (W - 2 * kCell.width) / 3;
constexpr double kRowStep = 100;
constexpr double kIconSize = 70;
constexpr double kNameWidth = 190;
constexpr double kNameSize = 26;
constexpr double kAliasSize = 24;
constexpr Color kCellColor{233, 238, 239};
constexpr Color kAliasColor{141, 160, 172};
constexpr Color kLeaveColor{216, 50, 74};
constexpr Color kLeaveFill{186, 196, 197};
constexpr double kLeaveHeight = 85;

std::string memberCount(App& app, std::size_t count) {
  return core::tr(app, "Member") + "（" + std::to_string(count) + "）";
}

}  // namespace

ui::Sheet CsDetail::show(App& app, DetailOptions options) {
  app.get<core::Analytics>().logEvent("groupspaceDetailPage");
  const ui::Sheet sheet(app, {.owner = options.owner,
                              .motion = ui::Motion::fromRight,
                              .time = sceneTimer[0],
                              .filter = kDimmer,
                              .onClose = options.action});
  // A sheet whose owner has already gone holds nothing to load into.
  const Ref<CsDetail> detail = sheet.group().attach<CsDetail>(app, sheet, std::move(options));
  if (detail.get()) detail->reload();
  return sheet;
}

CsDetail::CsDetail(App& app, const ui::Sheet& sheet, DetailOptions options)
    : app_(app),
      sheet_(sheet),
      options_(std::move(options)),
      page_(ui::newPageView(app, {.group = sheet.group(),
                                  .title = core::tr(app, "DescriptionAboutGroup"),
                                  .titleSize = 36,
                                  .backAction = sheet.closer(),
                                  .rightStr = core::tr(app, "Edit"),
                                  .rightAction = [this] { edit(); },
                                  .background = kWhite})),
      scrolled_(ScrollView(page_.content, {.frame = page_.body, .endPadding = 40}).content()) {}

void CsDetail::reload() {
  content_.removeSelf();
  content_ = scrolled_.newGroup();
  const GroupSpaceRecord* record = app_.get<ClosespaceModel>().find(options_.sid);
  const double titleBottom = addTitle(content_, record ? record->title : "");
  const double header = addDescription(content_, titleBottom, record ? record->detail : "");

  content_.newRect({0, header, W, kHeaderHeight});
  content_.newRect({0, header + kHeaderHeight - 1, W, 1}, ui::kHairline);
  const Text count = content_.newText({memberCount(app_, 0), kHeaderSize, kTextGrey})
                         .at(Anchor::centerLeft, {kMargin, header + kHeaderHeight / 2});
  const double gridTop = header + kGridBelowHeader;
  showMembers(content_, gridTop, count, {});
  requestMembers(app_, content_.lifetime(), options_.sid,
                 [this, content = content_, gridTop, count](const std::vector<MemberRecord>& all) {
                   showMembers(content, gridTop, count, all);
                 });
}

double CsDetail::addTitle(const Group& content, const std::string& title) const {
  // The estimate picks one of three boxes: a line, two lines in a block of one, or three lines in a
  // block as high as the estimate.
  const double estimate = core::getTextHeight(app_, kTextWidth, title, kTextSize);
  TextOptions text{.text = title, .size = kTextSize, .color = kTextGrey};
  double height = kOneLine;
  if (estimate == kTwoLines) {
    text.width = kTextWidth;
    text.height = kTwoLineBox;
  } else if (estimate > kTwoLines) {
    text.width = kTextWidth;
    text.height = kThreeLineBox;
    height = estimate;
  }
  content.newRect({0, 0, W, height}).setStroke(ui::kHairline, 1);
  content.newText(std::move(text)).at(Anchor::centerLeft, {kMargin, height / 2});
  return height;
}

double CsDetail::addDescription(const Group& content, double top, const std::string& detail) const {
  const bool empty = detail.empty();
  const std::string text = empty ? core::tr(app_, "NoExplanatoryNoteAboutThisGroup") : detail;
  const double textHeight = core::getTextHeight(app_, kTextWidth, text, kTextSize);
  const double height = std::max(kShortestDescription, textHeight) + kDescriptionPadding;
  content.newRect({0, top, W, height}, ui::rgbFunction(2));
  content.newText({.text = text, .size = kTextSize, .color = kTextGrey, .width = kTextWidth})
      .at(Anchor::topLeft, {kMargin, top + kDescriptionTextTop});
  return top + height;
}

void CsDetail::showMembers(const Group& content, double top, const Text& header,
                           const std::vector<MemberRecord>& members) {
  header.setText(memberCount(app_, members.size()));
  grid_.removeSelf();
  grid_ = content.newGroup();
  const Group grid = grid_;
  for (std::size_t i = 0; i < members.size(); ++i) {
    const double x = i % 2 == 0 ? kColumnGap : 2 * kColumnGap + kCell.width;
    addMember(grid, {x, top + static_cast<double>(i / 2) * kRowStep}, members[i]);
  }
  const std::size_t rows = (members.size() + 1) / 2;
  const double leaveTop = rows == 0
                              ? top + kLeaveWithoutMembers
                              : top + static_cast<double>(rows - 1) * kRowStep + kLeaveBelowLastRow;
  ui::newRect(app_, {.group = grid,
                     .str = core::tr(app_, "LeaveTheGroup"),
                     .frame = {50, leaveTop, W - 100, kLeaveHeight},
                     .rounded = 6,
                     .color = kLeaveFill,
                     .fontSize = 30,
                     .fontColor = kLeaveColor,
                     .action = [this] { openLeaveMenu(); }});
}

void CsDetail::addMember(const Group& grid, Point at, const MemberRecord& member) const {
  const Group cell =
      ui::newRect(app_, {.group = grid,
                         .frame = {at.x, at.y, kCell.width, kCell.height},
                         .rounded = 2,
                         .color = kCellColor,
                         .pushedColor = ui::rgbFunction(10),
                         .edgeColor = ui::rgbFunction(3),
                         .action = [&app = app_, options = options_, uid = member.uid] {
                           // The page opens over the sheet, which the room shows
                           // again when the user comes back.
                           if (options.onUserPage) options.onUserPage();
                           app.get<contracts::Users>().openUserPage(uid);
                         }});
  // The cell stays empty until the picture is there, and when it cannot be had.
  app_.get<core::Downloads>().checkDownload(
      cell.lifetime(), member.userimage, [this, cell, member](const core::Download& icon) {
        if (!icon.ok) return;
        const double middle = kCell.height / 2;
        ui::newCircle(app_, {.group = cell,
                             .image_url = icon.name,
                             .position = {10, middle - kIconSize / 2},
                             .size = kIconSize});
        const double left = 20 + kIconSize;
        cell.newText({core::textTruncate(app_, member.name, "...", kNameWidth, kNameSize),
                      kNameSize, ui::rgbFunction(15)})
            .at(Anchor::centerLeft, {left, middle - 15});
        cell.newText({core::textTruncate(app_, "@" + member.alias, "...", kNameWidth, kAliasSize),
                      kAliasSize, kAliasColor})
            .at(Anchor::centerLeft, {left, middle + 15});
      });
}

void CsDetail::openLeaveMenu() const {
  const auto leaving = std::make_shared<bool>(false);
  const auto menu = std::make_shared<ui::Sheet>();
  const auto leave = [&app = app_, options = options_, sheet = sheet_, leaving, menu] {
    if (*leaving) return;
    *leaving = true;
    // The answer belongs to the room: whatever of menu and sheet the user closed meanwhile stays
    // closed, and only a room that is still there is left.
    app.get<ClosespaceModel>().leaveSpace(
        options.owner, options.sid,
        [&app, options, sheet, leaving, menu](const LeaveOutcome& done) {
          *leaving = false;
          menu->close();
          if (!done.left()) return ui::toast(app, core::tr(app, "LeaveFailed")), void();
          app.get<ClosespacelistModel>().updateRequired = true;
          sheet.close();
          if (options.onLeft) options.onLeft();
        });
  };
  *menu = ui::newMenu(app_, sheet_.lifetime(),
                      {{.str = core::tr(app_, "LeaveTheGroup"),
                        .fontColor = ui::kWarningColor,
                        .close = false,
                        .action = leave}});
}

void CsDetail::edit() {
  app_.G.closespace_id = options_.sid;
  ClosespaceEdit::show(
      app_, {.owner = sheet_.lifetime(), .action = sheet_.lifetime().guard([this] { reload(); })});
}

}  // namespace vx::groupspace

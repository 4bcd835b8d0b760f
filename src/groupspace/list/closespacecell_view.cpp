#include "groupspace/list/closespacecell_view.h"

#include "core/library.h"
#include "groupspace/closespace_model.h"
#include "openspace/list/space_cell.h"
#include "ui/screen_helpers.h"

namespace vx::groupspace {
namespace {

constexpr double kTitleWidth = 400;
constexpr double kRightEdge = W - 30;
constexpr double kRoomBesideTitle = 68;
constexpr int kMostUnread = 99;
constexpr double kNothingUnread = 0.01;  // the badge's alpha

}  // namespace

ClosespacecellView::ClosespacecellView(App& app, const Group& cell, const GroupSpaceRecord& record)
    : app_(app) {
  openspace::addCellBase(app, cell, record.type, record.index_bgi);
  changing_ = cell.newGroup();
  reload(record);
  cell.onTap([this] { enterGroup(app_, record_, Effect::fromRight, openspace::kCellEnterTime); });
}

void ClosespacecellView::reload(const GroupSpaceRecord& record) {
  record_ = record;
  changing_.removeChildren();
  openspace::addLoadedCellIcon(app_, changing_, record.icon);
  const bool twoLines = openspace::addCellTitle(app_, changing_, record.title, kTitleWidth);
  const Text age =
      changing_.newText({core::diffTime(app_, record.update_date), 21, Color::grey(90)})
          .at(Anchor::centerRight, {kRightEdge, 27});
  if (twoLines) ui::shrinkToWidth(kRoomBesideTitle, age);
  if (record.unread_num) addUnreadBadge(app_, changing_, *record.unread_num);

  std::optional<openspace::CellCount> members;
  if (record.member_count) members = {*record.member_count, "Images/icon/groupNumberBg.png"};
  openspace::addCellFaces(app_, changing_, members, record.users, true);
}

void addUnreadBadge(App& app, const Group& row, int count) {
  // Without unread posts the badge keeps its place, all but invisible.
  const Group group = row.newGroup().named("unreadBadge").faded(count > 0 ? 1 : kNothingUnread);
  const Image badge = group.newImage("Images/ver3_image/closePushIcon.png")
                          .at(Anchor::centerRight, {kRightEdge, 68});
  // The count stands one unit further right on iOS.
  group.newText({count > kMostUnread ? "99+" : std::to_string(count), 18, kWhite, true})
      .at(badge.bounds().center() + Point(app.osIos() ? 1 : 0, 0));
}

}  // namespace vx::groupspace

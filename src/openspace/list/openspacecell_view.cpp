#include "openspace/list/openspacecell_view.h"

#include "core/vxanalysis.h"
#include "openspace/openspace_cache.h"
#include "ui/userimage.h"

namespace vx::openspace {
namespace {

constexpr double kTitleWidth = 432;

}  // namespace

OpenspacecellView::OpenspacecellView(App& app, const Group& cell, const OpenSpaceRecord& record)
    : app_(app) {
  addCellBase(app, cell, record.type, record.index_bgi);
  addLoadedCellIcon(app, cell, record.user_image, [&app, record](const Group& owner) {
    if (record.sub_icon) ui::newIcon(app, *record.sub_icon, owner);
    for (const SubIcon& badge : record.sub_icons) ui::newIcon(app, badge, owner);
  });
  addCellTitle(app, cell, record.title, kTitleWidth);
  present_ = cell.newGroup();
  reload(record);
  cell.onTap([&app, record] {
    app.get<OpenspaceCache>().enter(record, kCellEnterTime);
    app.get<core::Vxanalysis>().event({.name = "open_openspace", .status1 = record.sid});
  });
}

void OpenspacecellView::reload(const OpenSpaceRecord& record) {
  std::vector<std::string> faces;
  for (const PresenceRecord& user : record.users) faces.push_back(user.userimage_url);
  if (faces == shownFaces_) return;
  shownFaces_ = std::move(faces);
  present_.removeChildren();
  if (record.users.empty()) return;
  const CellCount count{static_cast<int>(record.users.size()), "Images/background/loginNumBg.png"};
  addCellFaces(app_, present_, count, record.users, true);
}

}  // namespace vx::openspace

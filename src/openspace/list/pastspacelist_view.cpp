#include "openspace/list/pastspacelist_view.h"

#include "openspace/list/ended_space_cell.h"
#include "openspace/list/space_cell.h"
#include "ui/palette.h"

namespace vx::openspace {
namespace {

constexpr double kSideInset = 20;
constexpr double kTitleX = 50;
constexpr double kTitleWidth = 432;
constexpr double kPanelHeight = 148;
constexpr double kRowStep = kEndedCellHeight;
constexpr double kCountsY = 120;
constexpr Color kTitleColor = Color::grey(40);

void addRow(App& app, const Group& list, const OpenSpaceRecord& record, double y) {
  const Group row = list.newGroup().at({0, y});
  row.newRoundedRect({kSideInset, 0, W - 2 * kSideInset, kPanelHeight}, 10, kWhite.withAlpha(200))
      .named("pastSpace")
      .onTap([&app, record] { enterEndedSpace(app, record); });
  addCellTitle(app, row, record.title, kTitleWidth, kTitleX, kTitleColor);
  double x = kTitleX;
  const auto add = [&](const char* icon, int count) {
    const Image image = row.newImage(icon).at(Anchor::centerLeft, {x, kCountsY});
    x = row.newText({std::to_string(count), 22, ui::rgbFunction(7)})
            .at(Anchor::centerLeft, {image.bounds().right() + 6, kCountsY})
            .bounds()
            .right() +
        28;
  };
  add(record.login_count > 0 ? "Images/icon/loginIconB.png" : "Images/icon/loginIconA.png",
      record.login_count);
  add("Images/icon/pvIcon.png", record.pv_count);
  add("Images/icon/commentIcon.png", record.comment_count);
}

}  // namespace

Group PastspacelistView::createList(const Group& parent,
                                    const std::vector<OpenSpaceRecord>& records) {
  list_.removeSelf();
  list_ = parent.newGroup();
  double y = 0;
  for (const OpenSpaceRecord& record : records) {
    addRow(app_, list_, record, y);
    y += kRowStep;
  }
  return list_;
}

}  // namespace vx::openspace

#include "ui/menu.h"

#include "core/translations.h"
#include "ui/btn.h"

namespace vx::ui {
namespace {

constexpr double kRowHeight = 90;
constexpr double kMargin = 16;
constexpr double kRowWidth = W - 2 * kMargin;
constexpr double kCancelGap = 12;

void addRow(App& app, const Sheet& sheet, double top, MenuItem item, bool bold = false) {
  Action action;
  if (item.action) {
    action = [sheet, item] {
      if (item.close) sheet.close();
      item.action();
    };
  }
  newRect(app, {.group = sheet.group(),
                .str = item.str,
                .frame = {kMargin, top, kRowWidth, kRowHeight},
                .rounded = kCardRadius,
                .color = kClear,
                .pushedColor = action ? Color::grey(0, 24) : kClear,
                .fontSize = item.fontSize * 0.9,
                .fontColor = item.fontColor,
                .bold = bold,
                .action = action});
}

}  // namespace

Sheet newMenu(App& app, Lifetime owner, std::vector<MenuItem> items, Action onClose) {
  const double rowsHeight = kRowHeight * static_cast<double>(items.size());
  const double cancelTop = app.H - kMargin - kRowHeight;
  const double top = cancelTop - kCancelGap - rowsHeight;
  const Sheet sheet(app, {.owner = std::move(owner),
                          .motion = Motion::fromBottom,
                          .time = 230,
                          .closeTime = 130,
                          .distance = app.H - top,
                          .filter = kDim,
                          .closeOnFilter = true,
                          .onClose = std::move(onClose)});
  const Group group = sheet.group().named("menu");

  group.newRoundedRect({kMargin, top, kRowWidth, rowsHeight}, kCardRadius).swallowInput();
  double y = top;
  for (MenuItem& item : items) {
    if (y > top) group.newRect({kMargin, y - 1, kRowWidth, 2}, kBackground);
    addRow(app, sheet, y, std::move(item));
    y += kRowHeight;
  }
  group.newRoundedRect({kMargin, cancelTop, kRowWidth, kRowHeight}, kCardRadius).swallowInput();
  addRow(app, sheet, cancelTop,
         {.str = core::tr(app, "Cancel"), .fontColor = kSubTextColor, .action = sheet.closer()},
         true);
  return sheet;
}

}  // namespace vx::ui

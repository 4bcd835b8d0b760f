#include "groupspace/wizard/form_row.h"

#include "core/library.h"
#include "ui/palette.h"

namespace vx::groupspace {
namespace {

constexpr double kTextSize = 28;
constexpr double kTextWidth = 470;

}  // namespace

FormRow addFormRow(App& app, const Group& parent, double y, const std::string& icon,
                   Action action) {
  constexpr double kMiddle = kFormRowHeight / 2;
  const Group row = parent.newGroup().at({0, y});
  row.newRect({0, 0, W, kFormRowHeight});
  row.newRect({0, kFormRowHeight - 2, W, 2}, ui::kHairline);
  if (!icon.empty()) row.newImage("Images/editedSpace/" + icon + ".png").at({52, kMiddle});
  row.newImage("Images/editedSpace/cellBtn.png").at({W - 36, kMiddle});
  row.onTap([&app, action = std::move(action)] {
    app.stage().dismissKeyboard();
    action();
  });
  return {row, row.newText({.size = kTextSize}).at(Anchor::centerLeft, {100, kMiddle})};
}

void setRowText(App& app, const Text& row, const std::string& text, Color color,
                std::optional<double> cutSize) {
  row.setText(core::textTruncate(app, text, "...", kTextWidth, cutSize ? *cutSize : kTextSize));
  row.setTextColor(color);
}

}  // namespace vx::groupspace

#include "groupspace/wizard/form_rows.h"

#include "core/library.h"
#include "core/translations.h"
#include "platform/display/native_views.h"
#include "ui/page_view.h"

namespace vx::groupspace {
namespace {

constexpr double kRowTextSize = 28;
constexpr double kRowTextWidth = 470;
constexpr Rect kInfoBox{24, ui::kTitleBarHeight + 24, W - 48, 390};

}  // namespace

Text addFormRow(App& app, const Group& content, double top, const std::string& icon,
                Action action) {
  constexpr double kMiddle = kFormRowHeight / 2;
  const Group row = content.newGroup().at({0, top});
  row.newRect({0, 0, W, kFormRowHeight});
  row.newRect({0, kFormRowHeight - 2, W, 2}, ui::kHairline);
  row.newImage("Images/editedSpace/" + icon + ".png").at({52, kMiddle});
  row.newImage("Images/editedSpace/cellBtn.png").at({W - 36, kMiddle});
  row.onTap([&app, action = std::move(action)] {
    app.stage().dismissKeyboard();
    action();
  });
  return row.newText({.size = kRowTextSize}).at(Anchor::centerLeft, {100, kMiddle});
}

void setRowText(App& app, const Text& row, const std::string& text, Color color) {
  row.setText(core::textTruncate(app, text, "...", kRowTextWidth, kRowTextSize));
  row.setTextColor(color);
}

void showInfoPage(App& app, const ui::Sheet& sheet, const std::string& title, std::string* draft,
                  std::function<void(const std::string&)> onDone) {
  const Action done = [sheet, draft, onDone = std::move(onDone)] {
    sheet.close();
    if (!draft->empty()) onDone(*draft);
  };
  const ui::PageView page = ui::newPageView(app, {.group = sheet.group(),
                                                  .title = title,
                                                  .backAction = sheet.closer(),
                                                  .rightStr = core::tr(app, "Done"),
                                                  .rightAction = done});
  const Shape frame = page.content.newRoundedRect(kInfoBox, 16);
  frame.setStroke(ui::rgbFunction(5), 2);
  const TextField box = newTextBox(
      page.content, {.frame = kInfoBox.grown(-18),
                     .text = *draft,
                     .placeholder = core::tr(app, "Optional"),
                     .textColor = ui::kTextColor,
                     .listener = [draft](const TextFieldEvent& event) { *draft = event.text; }});
  frame.onTap([box] { box.setKeyboardFocus(); });
}

}  // namespace vx::groupspace

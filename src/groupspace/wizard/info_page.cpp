#include "groupspace/wizard/info_page.h"

#include "core/library.h"
#include "core/translations.h"
#include "groupspace/wizard/form_row.h"
#include "ui/empty_state.h"
#include "ui/page_view.h"

namespace vx::groupspace {
namespace {

constexpr Rect kBox{24, ui::kTitleBarHeight + 24, W - 48, 390};

}  // namespace

void showInfoPage(App& app, const ui::Sheet& sheet, InfoPageOptions options) {
  const auto box = std::make_shared<TextField>();
  const Action done = [sheet, box, onDone = std::move(options.onDone)] {
    const std::string text = box->text();
    sheet.close();
    if (onDone) onDone(text);
  };
  const ui::PageView page = ui::newPageView(app, {.group = sheet.group(),
                                                  .title = options.title,
                                                  .backAction = sheet.closer(),
                                                  .rightStr = core::tr(app, "Done"),
                                                  .rightAction = done});
  const Shape frame = page.content.newRoundedRect(kBox, 16);
  frame.setStroke(ui::rgbFunction(5), 2);
  *box = newTextBox(page.content, {.frame = kBox.grown(-18),
                                   .text = options.text,
                                   .placeholder = core::tr(app, "Optional"),
                                   .textColor = ui::kTextColor,
                                   .listener = std::move(options.onEdited)});
  frame.onTap([box] { box->setKeyboardFocus(); });
}

void showDetailPage(App& app, const ui::Sheet& sheet, std::string& draft,
                    std::optional<std::string>& stored, const Text& row) {
  showInfoPage(app, sheet,
               {.title = core::tr(app, "Spaceinfo"),
                .text = draft,
                .onEdited = [&draft](const TextFieldEvent& event) { draft = event.text; },
                .onDone =
                    [&app, &draft, &stored, row](const std::string&) {
                      if (draft.empty()) return;
                      stored = draft;
                      setRowText(app, row, *stored, ui::kTextColor, kInfoCutSize);
                    }});
}

}  // namespace vx::groupspace

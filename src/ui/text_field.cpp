#include "ui/text_field.h"

#include "ui/btn.h"
#include "ui/page_view.h"

namespace vx::ui {

TextField newFramedField(const Group& group, TextFieldOptions options) {
  const Rect frame = options.frame;
  const Shape border = group.newRoundedRect(frame, 16);
  border.setStroke(rgbFunction(5), 2);

  options.frame = {frame.x + 18, frame.y + 8, frame.width - 36, frame.height - 16};
  options.listener = [border, listener = options.listener](const TextFieldEvent& event) {
    if (event.phase == TextFieldEvent::Phase::began) border.setStroke(kGreen, 3);
    if (event.phase == TextFieldEvent::Phase::ended) border.setStroke(rgbFunction(5), 2);
    if (listener) listener(event);
  };
  const TextField field = newTextField(group, std::move(options));
  border.onTap([field] { field.setKeyboardFocus(); });
  return field;
}

TextPopup newTextPopup(App& app, TextPopupOptions options) {
  const PageView page = newPageView(app, {.group = options.group,
                                          .title = options.str,
                                          .back = BackStyle::none,
                                          .rightStr = options.rightStr,
                                          .rightAction = std::move(options.rightAction),
                                          .background = kWhite});
  if (!options.leftStr.empty()) {
    newText(app, {.group = page.titleBarGroup,
                  .str = options.leftStr,
                  .position = {24, kTitleY},
                  .align = Align::left,
                  .fontSize = 28,
                  .action = std::move(options.leftAction)});
  }
  return {page.group, newTextBox(page.content, {.frame = options.frame,
                                                .text = options.text,
                                                .placeholder = options.placeholder,
                                                .fontSize = options.fontSize,
                                                .textColor = kTextColor,
                                                .isEditable = options.isEditable,
                                                .listener = std::move(options.listener)})};
}

}  // namespace vx::ui

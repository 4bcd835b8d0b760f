// Text input: a framed one-line field, and a whole page for a longer text.
#pragma once

#include <string>

#include "contracts/app.h"
#include "platform/display/native_views.h"

namespace vx::ui {

// A native field inside a white rounded frame.
TextField newFramedField(const Group& group, TextFieldOptions options);

struct TextPopupOptions {
  Group group;      // usually a Sheet's
  std::string str;  // the title
  std::string leftStr;
  Action leftAction;
  std::string rightStr;
  Action rightAction;
  Rect frame{24, SH + 114, W - 48, 360};  // of the text box
  std::string text;
  std::string placeholder;
  double fontSize = 30;
  bool isEditable = true;
  std::function<void(const TextFieldEvent&)> listener;
};

struct TextPopup {
  Group group;
  TextField textBox;
};

// A white page with a title bar, a text button at each end of that, and a text box.
TextPopup newTextPopup(App& app, TextPopupOptions options);

}  // namespace vx::ui

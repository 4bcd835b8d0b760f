#include "account/form.h"

#include "core/translations.h"
#include "ui/btn.h"
#include "ui/loading.h"
#include "ui/screen_helpers.h"
#include "ui/text_field.h"

namespace vx::account {

void Form::addHeading(std::string_view key) {
  addText({core::tr(app_, key), 36, ui::kTextColor, true}, 8);
}

void Form::addNote(std::string_view key) {
  addText({core::tr(app_, key), 25, ui::kSubTextColor}, 28);
}

void Form::addText(TextOptions look, double gap) {
  look.width = kWidth;
  y_ += group_.newText(std::move(look)).at(Anchor::topLeft, {kMargin, y_}).height() + gap;
}

TextField Form::addField(std::string_view placeholderKey, bool isSecure) {
  fields_.push_back(ui::newFramedField(
      group_, {.frame = {kMargin, y_, kWidth, kRowHeight},
               .placeholder = core::tr(app_, placeholderKey),
               .fontSize = 30,
               .textColor = ui::kTextColor,
               .isSecure = isSecure,
               .listener = [this, index = fields_.size()](const TextFieldEvent& event) {
                 fieldChanged(index, event.phase);
               }}));
  y_ += kRowHeight + 16;
  return fields_.back();
}

void Form::addSubmit(std::string_view key, Action action) {
  action_ = std::move(action);
  error_ = group_.newText({.size = 24, .color = ui::kRed}).at(Anchor::topLeft, {kMargin, y_ - 4});
  const Rect frame{kMargin, y_ + 48, kWidth, kRowHeight};
  button_ = ui::newButton(
      app_, {.group = group_, .str = core::tr(app_, key), .frame = frame, .action = [this] {
               submit();
             }});
  spinner_ = ui::newSpinner(app_, {.group = group_, .position = frame.center()}).hidden();
}

void Form::fieldChanged(std::size_t index, TextFieldEvent::Phase phase) {
  if (phase == TextFieldEvent::Phase::editing) error_.setText("");
  if (phase != TextFieldEvent::Phase::submitted) return;
  if (index + 1 < fields_.size()) {
    fields_[index + 1].setKeyboardFocus();
  } else {
    submit();
  }
}

void Form::submit() const {
  if (button_.isVisible()) action_();
}

void Form::showError(std::string_view key) const {
  error_.setText(core::tr(app_, key));
  ui::shrinkToWidth(kWidth, error_);
}

void Form::send(core::Request request) {
  error_.setText("");
  setBusy(true);
  request.listener = [this, listener = request.listener](const core::ServerReply& reply) {
    setBusy(false);
    listener(reply);
  };
  request.gaveUp = [this] {
    setBusy(false);
    showError("account_Failed");
  };
  app_.get<core::Vxnetwork>().networkRequest2(group_.lifetime(), std::move(request));
}

void Form::setBusy(bool busy) const {
  button_.setVisible(!busy);
  spinner_.setVisible(busy);
}

}  // namespace vx::account

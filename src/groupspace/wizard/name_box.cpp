#include "groupspace/wizard/name_box.h"

#include "core/library.h"
#include "core/translations.h"
#include "ui/btn.h"
#include "ui/screen_helpers.h"

namespace vx::groupspace {

std::string nameHint(App& app, const std::string& key) {
  return core::tr(app, key) + "(" + std::to_string(kLongestSpaceName) + " " +
         core::tr(app, "CharactersOrLess") + ")";
}
namespace {

constexpr double kTextSize = 28;
constexpr double kPadding = 24;
constexpr double kIconRoom = 76;
constexpr auto kIdeographicSpace = "\u3000";

}  // namespace

std::string tidyName(std::string name) {
  name = core::replaceAll(name, kIdeographicSpace, " ");
  if (name.find_first_not_of(' ') == std::string::npos) name.clear();
  return name;
}

NameBox::NameBox(App& app, const Group& parent, NameBoxOptions options)
    : app_(app), options_(std::move(options)), room_(options_.frame.width - 2 * kPadding) {
  const Rect frame = options_.frame;
  box_ = parent.newRoundedRect(frame, 16).named("name box");
  box_.onTap([this] {
    showEditing(true);
    field_.setKeyboardFocus();
  });

  const Point start{frame.x + kPadding, frame.center().y};
  hintLine_ = parent.newGroup();
  hint_ = hintLine_.newText({options_.hint, 26, ui::kSubTextColor}).at(Anchor::centerLeft, start);
  required_ = hintLine_.newText({core::tr(app, "Required"), 22, ui::kRed.withAlpha(170), true})
                  .at(Anchor::centerRight, {frame.right() - kPadding, start.y});
  required_.setVisible(options_.required);
  ui::shrinkToWidth(options_.required ? room_ - required_.width() - 12 : room_, hint_);
  shownName_ =
      parent.newText({.size = kTextSize, .color = ui::kTextColor}).at(Anchor::centerLeft, start);
  field_ = newTextField(
      parent,
      {.frame = {start.x, frame.y + 12, frame.width - kPadding - kIconRoom, frame.height - 24},
       .fontSize = kTextSize,
       .textColor = ui::kTextColor,
       .listener = [this](const TextFieldEvent& event) { edited(event); }});
  keyboardIcon_ = ui::newPushImage(app, {.group = parent,
                                         .image = "Images/icon/textareaIcon.png",
                                         .focus = Point(frame.right() - kIconRoom / 2, start.y),
                                         .action = [&app] { app.stage().dismissKeyboard(); }})
                      .faded(0);
  showEditing(false);
}

void NameBox::setName(const std::string& name) {
  name_ = tidyName(name);
  field_.setText(name_);
  showEditing(false);
}

void NameBox::showError(const std::string& message) const {
  hint_.setText(message);
  hint_.setTextColor(ui::kRed);
  hint_.setScale(1);
  ui::shrinkToWidth(room_, hint_);
  required_.setVisible(false);
  shownName_.setVisible(false);
  hintLine_.setVisible(true);
}

void NameBox::edited(const TextFieldEvent& event) {
  using Phase = TextFieldEvent::Phase;
  name_ = event.text;
  if (event.phase == Phase::began && !options_.errorStays) {
    hint_.setText(options_.hint);
    hint_.setTextColor(ui::kSubTextColor);
    hint_.setScale(1);
    ui::shrinkToWidth(room_, hint_);
  }
  if (event.phase == Phase::began || event.phase == Phase::editing) return;

  name_ = tidyName(name_);
  field_.setText(name_);
  if (event.phase == Phase::ended) showEditing(false);
}

void NameBox::showEditing(bool editing) const {
  box_.setStroke(editing ? ui::kGreen : ui::rgbFunction(5), editing ? 3 : 2);
  field_.setVisible(editing);
  hintLine_.setVisible(!editing && name_.empty());
  shownName_.setText(core::textTruncate(app_, name_, "...", room_, kTextSize));
  shownName_.setVisible(!editing);
  keyboardIcon_.cancelTransitions();
  keyboardIcon_.transitionTo({.time = 100, .alpha = editing ? 1 : 0});
}

}  // namespace vx::groupspace

#include "recording/rec_indicator.h"

#include "core/translations.h"
#include "recording/record_setting_view.h"
#include "ui/screen_helpers.h"

namespace vx::recording {
namespace {

constexpr double kGap = 16;

void blink(const Image& dot) {
  dot.transitionTo({.time = 500,
                    .alpha = dot.alpha() > 0.9 ? 0.3 : 1,
                    .easing = Easing::inOutSine,
                    .onComplete = [dot] { blink(dot); }});
}

}  // namespace

RecIndicator::RecIndicator(App& app, const RecIndicatorOptions& options)
    : Group(options.group.newGroup()) {
  const bool small = options.onPicture;
  const Color color = small ? Color::grey(110) : kWhite;

  const Group hint = newGroup();
  dot_ = hint.newImage("Images/ver3_stampArea/recordIcon.png").at(Anchor::centerRight, {-kGap, 0});
  hint.newText({.text = core::tr(app, options.hint), .size = small ? 30.0 : 39.0, .color = color})
      .at(Anchor::centerLeft, {});
  hint.place(Anchor::center, {W / 2, small ? 376 : SH + 200 + options.offset});
  ui::shrinkToWidth(W - 140, hint);

  const double size = small ? 37 : 55;
  const double y = small ? 424 : SH + 274 + options.offset;
  counter_ = newText({.text = "0", .size = size, .color = color, .bold = true})
                 .at(Anchor::centerRight, {W / 2 - 42, y})
                 .named("recordedSeconds");
  newText({.text = "/ " + recLimitLabel(app), .size = size, .color = color.withAlpha(170)})
      .at(Anchor::centerLeft, {W / 2 - 42 + kGap, y});
}

void RecIndicator::start() const { blink(dot_); }

void RecIndicator::showSeconds(int seconds) const {
  const std::string text = std::to_string(seconds);
  if (counter_.text() != text) counter_.setText(text);
}

}  // namespace vx::recording

#include "recording/rec_indicator.h"

#include "core/translations.h"
#include "recording/rec_button.h"
#include "recording/record_setting_view.h"
#include "ui/screen_helpers.h"

namespace vx::recording {
namespace {

constexpr double kGap = 16;

}  // namespace

RecIndicator::RecIndicator(App& app, const RecIndicatorOptions& options)
    : Group(options.group.newGroup()) {
  const bool small = options.onPicture;
  const Color color = small ? Color::grey(110) : kWhite;

  // The hint stands a little right of the middle, and its picture a gap left of its words: the
  // picture's own offset from the middle would run into a long hint.
  const double hintY = small ? 380 : SH + 200 + options.offset;
  const Text hint =
      newText({.text = core::tr(app, options.hint), .size = small ? 30.0 : 39.0, .color = color});
  ui::shrinkToWidth(W - 140, hint);
  hint.place(Anchor::center, {W / 2 + 30, hintY});
  // On a picture's prompt the limit's picture stands in for the red dot.
  newImage(small ? "Images/ver3_image/recodinLimit.png" : "Images/ver3_stampArea/recordIcon.png")
      .at(Anchor::centerRight, {hint.bounds().x - kGap, hintY});

  // The limit stands a little right of the middle, and the seconds end 105 to the left of its
  // centre (12 less on a picture's prompt).
  const double size = small ? 37 : 55;
  const Point limit{W / 2 + 30, small ? 420 : SH + 280 + options.offset};
  counter_ = newText({.text = "0", .size = size, .color = color})
                 .at(Anchor::centerRight, {limit.x - (small ? 93 : 105), limit.y})
                 .named("recordedSeconds");
  newText({.text = "/ " + recLimitLabel(app.get<RecButton>().recTimeLimit),
           .size = size,
           .color = color})
      .at(Anchor::center, limit);
}

void RecIndicator::showSeconds(int seconds) const {
  const std::string text = std::to_string(seconds);
  if (counter_.text() != text) counter_.setText(text);
}

}  // namespace vx::recording

#include "ui/empty_state.h"

#include "ui/palette.h"

namespace vx::ui {
namespace {

constexpr double kNoteMargin = 30;
constexpr double kNoteSize = 22;

}  // namespace

Group newEmptyState(const EmptyStateOptions& options) {
  const Group group = options.group.newGroup();
  double y = 0;
  if (!options.image.empty()) {
    y = group.newImage(options.image).at(Anchor::topCenter, {}).bounds().bottom() + 32;
  }
  const auto addText = [&](TextOptions text) {
    if (text.text.empty()) return;
    text.width = options.width;
    text.align = Align::center;
    y = group.newText(text).at(Anchor::topCenter, {0, y}).bounds().bottom() + 12;
  };
  addText({options.title, options.titleSize, options.titleColor.value_or(kDarkGreen), true});
  addText({options.message, options.messageSize, options.messageColor.value_or(kSubTextColor)});
  return group.at(Anchor::center, options.position);
}

Text newEndingNote(const Group& group, double top, const std::string& text, Align align) {
  const bool centred = align == Align::center;
  return group
      .newText({.text = text,
                .size = kNoteSize,
                .color = kSubTextColor,
                .width = W - 2 * kNoteMargin,
                .align = align})
      .at(centred ? Anchor::topCenter : Anchor::topLeft,
          {centred ? W / 2 : kNoteMargin, top + kNoteMargin});
}

}  // namespace vx::ui

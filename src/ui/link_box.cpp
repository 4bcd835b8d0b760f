#include "ui/link_box.h"

#include "platform/display/native_views.h"
#include "ui/palette.h"
#include "ui/screen_helpers.h"

namespace vx::ui {

constexpr double kTextInset = 10;
constexpr double kFieldFontSize = 28;

LinkBox::LinkBox(App& app, const Group& box, LinkBoxOptions options)
    : options_(std::move(options)),
      screenHeight_(app.H),
      background_(box.newRect(options_.frame, kBackground)),
      text_(
          box.newText({.text = options_.link, .size = options_.fontSize, .color = kTextColor})
              .at(Anchor::centerLeft, {options_.frame.x + kTextInset, options_.frame.center().y})) {
  // A long address is drawn smaller rather than past the box; the field holds it whole.
  shrinkToWidth(options_.frame.width - 2 * kTextInset, text_);
  background_.onTap([this] { openField(); });
}

void LinkBox::openField() {
  const Rect onScreen = background_.contentBounds();
  if (onScreen.y < options_.topLimit) return;
  field_.removeSelf();
  text_.setVisible(false);
  field_ = options_.fieldLayer.newGroup();
  const TextField field = newTextField(
      field_,
      {.frame = onScreen, .text = options_.link, .fontSize = kFieldFontSize, .isEditable = false});
  field.setKeyboardFocus();
  field_.newHitArea({0, -screenHeight_, W, 3 * screenHeight_})
      .onTouch([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::began) {
          text_.setVisible(true);
          field_.removeSelf();
        }
        return true;
      });
}

Ref<LinkBox> newLinkBox(App& app, LinkBoxOptions options) {
  const Group box = options.group.newGroup();
  return box.attach<LinkBox>(app, box, std::move(options));
}

}  // namespace vx::ui

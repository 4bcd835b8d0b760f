#include "sharing/share_controls.h"

#include "core/library.h"
#include "core/translations.h"
#include "sharing/share_model.h"
#include "ui/btn.h"
#include "ui/palette.h"
#include "ui/screen_helpers.h"

namespace vx::sharing {
namespace {

constexpr double kPadding = 24;
constexpr int kLongestShown = 400;  // more than a card has room for

Group newWideButton(App& app, const Group& parent, const std::string& image, double y,
                    Action action) {
  return ui::newPushImage(
      app,
      {.group = parent, .image = image, .focus = Point{W / 2, y}, .action = std::move(action)});
}

}  // namespace

TextCard::TextCard(App& app, const Group& parent, Rect frame, Action onTap) : app_(app) {
  const Group card = parent.newGroup().named("shareText");
  ui::newCard(card, frame);
  const Rect inner = frame.grown(-kPadding);
  label_ = card.newText({.size = 28, .width = inner.width, .height = inner.height - 20})
               .at(Anchor::topLeft, {inner.x, inner.y});
  card.newImage("Images/icon/shareEditIcon.png")
      .at(Anchor::bottomRight, {frame.right() - 16, frame.bottom() - 14});
  card.onTap(std::move(onTap));
}

void TextCard::show(const std::string& text) const {
  label_.setText(text.empty() ? core::tr(app_, "SharePlaceholder")
                              : core::utf8Prefix(text, kLongestShown));
  label_.setTextColor(text.empty() ? ui::rgbFunction(4) : ui::kTextColor);
}

void newTwitterButton(App& app, const TwitterButtonOptions& options) {
  auto& model = app.get<ShareModel>();
  const Lifetime owner = options.group.lifetime();
  const Group connect = newWideButton(app, options.group, options.connectImage, options.y,
                                      [&model, owner] { model.connect(owner, Sns::twitter); });
  const Group post = newWideButton(app, options.group, options.postImage, options.y, options.post);
  const auto refresh = [&model, connect, post] {
    post.setVisible(model.connectCheck(Sns::twitter));
    connect.setVisible(!post.isVisible());
  };
  refresh();
  app.runtime().addEventListener<UserInfoReloadEvent>(owner, [refresh](const auto&) { refresh(); });
}

void newLineButton(App& app, const Group& parent, double y, Action action) {
  newWideButton(app, parent, "Images/Btn/linePostBtn.jpg", y, std::move(action));
}

void newNote(App& app, const Group& parent, double y, std::string_view key) {
  parent.newText({core::tr(app, key), 22, ui::kSubTextColor, false, W - 80, 0, Align::center})
      .at(Anchor::center, {W / 2, y});
}

void newDivider(App& app, const Group& parent, double y, std::string_view key) {
  const Rect word =
      parent.newText({core::tr(app, key), 24, ui::kSubTextColor}).at({W / 2, y}).bounds().grown(20);
  const double length = word.x - 2 * kSideMargin;
  for (const double x : {2 * kSideMargin, word.right()}) {
    parent.newRect({x, y, length, 2}, ui::rgbFunction(5));
  }
}

}  // namespace vx::sharing

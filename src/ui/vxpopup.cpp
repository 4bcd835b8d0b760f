#include "ui/vxpopup.h"

#include "core/back_library.h"
#include "core/translations.h"
#include "ui/screen_helpers.h"

namespace vx::ui {
namespace {

constexpr double kFadeTime = 200;
constexpr double kRadius = 28;

// Keeps the back key from doing anything for as long as `owner` lasts.
void blockBackKey(App& app, const Lifetime& owner) {
  app.get<core::BackLibrary>().save(owner, [&app, owner] { blockBackKey(app, owner); });
}

}  // namespace

Group vxpopup::create(App& app, PopupOptions options) {
  const Group popup = options.group.newGroup().at(options.position);
  // Generous, so that it still covers the screen when the popup is moved.
  if (options.background) createBlackFilter(popup, Rect::around({}, {2 * W, 2 * app.H}), kDim);
  popup.newRoundedRect(Rect::around({}, options.size), kRadius).swallowInput();
  if (options.close) {
    newButton(app, {.group = popup,
                    .str = options.str.empty() ? core::tr(app, "Close") : options.str,
                    .frame = Rect::around({0, 70}, {options.size.width - 50, 65}),
                    .style = ButtonStyle::quiet,
                    .action = std::move(options.action)});
  }
  return popup;
}

void vxpopup::show(const DisplayObject& popup, Action onShown) {
  popup.setAlpha(0);
  popup.setVisible(true);
  popup.transitionTo({.time = kFadeTime, .alpha = 1, .onComplete = std::move(onShown)});
}

void vxpopup::close(const DisplayObject& popup, Action onClosed) {
  popup.cancelTransitions();
  popup.transitionTo({.time = kFadeTime, .alpha = 0, .onComplete = [popup, onClosed] {
                        popup.removeSelf();
                        if (onClosed) onClosed();
                      }});
}

Sheet showDialog(App& app, DialogOptions options) {
  constexpr double kWidth = W - 80;
  constexpr double kPadding = 36;
  constexpr double kInner = kWidth - 2 * kPadding;
  constexpr double kButtonHeight = 80;

  const Sheet sheet(
      app,
      {.owner = options.owner, .closeTime = options.closeTime, .filter = kDim, .backEntry = false});
  if (options.cancellable) {
    app.get<core::BackLibrary>().save(sheet.lifetime(), [sheet, onCancel = options.onCancel] {
      sheet.close();
      if (onCancel) onCancel();
    });
  } else {
    blockBackKey(app, sheet.lifetime());
  }

  const Group card = sheet.group().newGroup().named("dialog");
  double y = kPadding + 8;
  const auto stack = [&y](const DisplayObject& object, double gap) {
    object.place(Anchor::topCenter, {0, y});
    y += object.height() + gap;
  };
  const auto paragraph = [&](const std::string& text, double size, Color color, bool bold) {
    return card.newText({text, size, color, bold, kInner, 0, Align::center});
  };
  if (!options.icon.empty()) stack(card.newImage(options.icon), 24);
  if (!options.title.empty()) stack(paragraph(options.title, 34, kTextColor, true), 16);
  if (!options.message.empty())
    stack(paragraph(options.message, options.messageSize, kSubTextColor, false), 16);
  for (const DialogButton& button : options.buttons) {
    y += 16;
    newButton(app, {.group = card,
                    .str = button.str,
                    .frame = {-kInner / 2, y, kInner, kButtonHeight},
                    .style = button.style,
                    .action = [sheet, action = button.action] {
                      sheet.close();
                      if (action) action();
                    }});
    y += kButtonHeight;
  }
  y += kPadding;
  card.newRoundedRect({-kWidth / 2, 0, kWidth, y}, kRadius).toBack();
  card.setPosition({W / 2, (app.H - y) / 2});
  return sheet;
}

}  // namespace vx::ui

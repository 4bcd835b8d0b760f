#include "ui/btn.h"

#include <algorithm>

#include "core/back_library.h"
#include "core/translations.h"
#include "ui/screen_helpers.h"

namespace vx::ui {
namespace {

constexpr Color kPressedTint = Color::grey(180);
constexpr double kLabelMargin = 10;

Color darkened(Color color) { return {color.r * 4 / 5, color.g * 4 / 5, color.b * 4 / 5, color.a}; }

std::function<void(bool)> tinting(Image image) {
  return [image](bool pressed) { image.setFillColor(pressed ? kPressedTint : kWhite); };
}

std::function<void(bool)> dimming(DisplayObject object) {
  return [object](bool pressed) { object.setAlpha(pressed ? 0.5 : 1); };
}

Action orGoBack(App& app, Action action) {
  if (action) return action;
  return [&app] { app.get<core::BackLibrary>().action(); };
}

}  // namespace

void makeButton(App& app, const DisplayObject& button, std::function<void(bool)> showPressed,
                Action action, double time) {
  button.onTouch([&app, button, showPressed, time](const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
      showPressed(true);
      app.timers().performWithDelay(button.lifetime(), time, [showPressed] { showPressed(false); });
    } else if (event.phase == TouchPhase::cancelled) {
      showPressed(false);
    }
    return false;
  });
  button.onTap(std::move(action));
}

Group newPushImage(App& app, PushImageOptions options) {
  const Group button = options.group.newGroup();
  const Image image = button.newImage(options.image);
  const double scale = options.imageScale;
  image.setScale(options.horizontal ? -scale : scale, scale);
  const Point half = Point(image.width(), image.height()) * (scale / 2);
  const Point center = options.focus.value_or(options.position + half);
  image.place(Anchor::center, center);

  if (!options.str.empty()) {
    const Text label =
        button.newText({options.str, options.fontSize, options.fontColor, options.bold})
            .at(Anchor::center, options.strPosition.value_or(center));
    if (!options.strPosition) shrinkToWidth(image.bounds().width - kLabelMargin, label);
  }
  button.newHitArea(options.filter.value_or(image.bounds().grown(10))).toBack();
  makeButton(app, button, tinting(image), std::move(options.action));
  return button;
}

RectButton newRect(App& app, RectOptions options) {
  const Group button = options.group.newGroup().at({options.frame.x, options.frame.y});
  const Text label =
      button.newText({options.str, options.fontSize, options.fontColor, options.bold});
  Rect frame{0, 0, options.frame.width, options.frame.height};
  if (frame.width <= 0) frame.width = label.width() + 2 * kLabelMargin;
  if (frame.height <= 0) frame.height = label.height() + 2 * kLabelMargin;
  label.place(Anchor::center, frame.center());
  shrinkToWidth(frame.width - 2 * kLabelMargin, label);

  const Shape face = button.newRoundedRect(frame, options.rounded, options.color);
  face.toBack();
  if (options.edgeColor) face.setStroke(*options.edgeColor, 2);

  const auto showPressed = [face, label, color = options.color, fontColor = options.fontColor,
                            pushedColor = options.pushedColor.value_or(darkened(options.color)),
                            pushedFontColor = options.pushedFontColor](bool pressed) {
    face.setFillColor(pressed ? pushedColor : color);
    if (pushedFontColor) label.setTextColor(pressed ? *pushedFontColor : fontColor);
  };
  makeButton(app, button, showPressed, std::move(options.action));
  return {button, label};
}

RectButton newButton(App& app, ButtonOptions options) {
  RectOptions look{.group = options.group,
                   .str = std::move(options.str),
                   .frame = options.frame,
                   .rounded = options.frame.height / 2,
                   .fontSize = std::clamp(options.frame.height * 0.38, 22.0, 32.0),
                   .fontColor = kWhite,
                   .action = std::move(options.action)};
  switch (options.style) {
    case ButtonStyle::primary:
      look.color = kGreen;
      break;
    case ButtonStyle::secondary:
      look.pushedColor = kPaleGreen;
      look.edgeColor = kGreen;
      look.fontColor = kDarkGreen;
      break;
    case ButtonStyle::quiet:
      look.color = kBackground;
      look.fontColor = kTextColor;
      break;
    case ButtonStyle::danger:
      look.color = kRed;
      break;
  }
  return newRect(app, std::move(look));
}

Group newText(App& app, TextButtonOptions options) {
  const Group button = options.group.newGroup();
  const Anchor anchor = options.align == Align::left    ? Anchor::centerLeft
                        : options.align == Align::right ? Anchor::centerRight
                                                        : Anchor::center;
  const Text label =
      button.newText({options.str, options.fontSize, options.fontColor, options.bold})
          .at(anchor, options.position);

  Rect area = Rect::around(label.bounds().center(), {label.width() + 100, label.height() + 60});
  if (options.align == Align::left) area = {0, area.y, area.right(), area.height};
  if (options.align == Align::right) area.width = W - area.x;
  button.newHitArea(options.filter.value_or(area)).toBack();
  std::function<void(bool)> showPressed = dimming(label);
  if (options.pushedColor) {
    showPressed = [label, normal = options.fontColor, pushed = *options.pushedColor](bool pressed) {
      label.setTextColor(pressed ? pushed : normal);
    };
  }
  makeButton(app, button, showPressed, std::move(options.action));
  return button;
}

Group newBackBtn(App& app, BackBtnOptions options) {
  const Group button = options.group.newGroup().named("back");
  button.newHitArea({0, 0, options.size.width, options.size.height});
  const Line chevron =
      button.newLine({{50, kTitleY - 15}, {35, kTitleY}, {50, kTitleY + 15}}, options.color, 5);
  makeButton(app, button, dimming(chevron), orGoBack(app, std::move(options.action)));
  return button;
}

Group close(App& app, CloseOptions options) {
  Action action = orGoBack(app, std::move(options.action));
  if (options.cancel) {
    return newText(app, {.group = options.group,
                         .str = core::tr(app, "Cancel"),
                         .position = {18, kTitleY},
                         .align = Align::left,
                         .fontSize = 28,
                         .fontColor = options.green ? kDarkGreen : kWhite,
                         .action = std::move(action)})
        .named("close");
  }
  return newPushImage(app, {.group = options.group,
                            .image = options.green ? "Images/image/close-green.png"
                                                   : "Images/image/close-white.png",
                            .focus = Point{52, kTitleY},
                            .filter = Rect{0, 0, 160, kTitleBarHeight},
                            .action = std::move(action)})
      .named("close");
}

Group newRoundedBtn(App& app, RoundedBtnOptions options) {
  const RectButton tile =
      newRect(app, {.group = options.group,
                    .frame = options.frame,
                    .rounded = options.rounded,
                    .color = options.connect ? options.pushedColor : options.normalColor,
                    .action = std::move(options.action)});
  tile.newRoundedRect({0, 0, options.frame.width, options.frame.height}, options.rounded, kClear)
      .setStroke(options.strokeColor, options.strokeWidth);
  const std::string& icon = options.connect ? options.pushed : options.image;
  if (!icon.empty()) tile.newImage(icon).at(Anchor::center, options.iconPosition);
  const Text label = tile.newText(options.text).at(Anchor::center, options.textPosition);
  shrinkToWidth(options.frame.width - 2 * kLabelMargin, label);
  return tile;
}

Group createObject(App& app, ObjectOptions options) {
  constexpr double kPushedTime = 300;
  const Group button = options.group.newGroup().at(options.position);
  auto showPressed = tinting(button.newImage(options.image, options.dir));
  if (!options.pushed.empty()) {
    const Image pushed = button.newImage(options.pushed, options.pushedDir).hidden();
    showPressed = [pushed](bool pressed) { pushed.setVisible(pressed); };
  }
  makeButton(app, button, showPressed, std::move(options.action), kPushedTime);
  return button;
}

Group createObject2(App& app, ObjectOptions options, Size hitSize) {
  const Group button = createObject(app, std::move(options));
  button.newHitArea(Rect::around({button.width() / 2, button.height() / 2}, hitSize));
  return button;
}

}  // namespace vx::ui

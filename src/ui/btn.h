// The button kit. Each button is a new group in `group`; a tap runs `action` and goes no further.
// A button without an action leaves its taps to listeners that the caller adds.
#pragma once

#include <optional>
#include <string>

#include "contracts/app.h"
#include "ui/palette.h"

namespace vx::ui {

struct PushImageOptions {
  Group group;
  std::string image;
  Point position;              // of the picture's top-left corner
  std::optional<Point> focus;  // of its centre, in place of `position`
  double imageScale = 1;
  bool horizontal = false;  // mirrors it
  std::string str;
  std::optional<Point> strPosition;  // of the label's centre; the picture's centre by default
  double fontSize = 25;
  Color fontColor = kWhite;
  bool bold = true;
  std::optional<Rect> filter;  // the touch area; the picture grown by 10 by default
  Action action;
};

// The button's group stands at the origin, so all of the above are in the parent's coordinates.
Group newPushImage(App& app, PushImageOptions options);

struct RectOptions {
  Group group;
  std::string str;  // shrinks to fit
  Rect frame;       // a width or height of 0 is the label's plus 20
  double rounded = 0;
  Color color = kWhite;              // kClear makes a bare touch area
  std::optional<Color> pushedColor;  // the colour darkened by default
  std::optional<Color> edgeColor;
  double fontSize = 18;
  Color fontColor = kBlack;
  std::optional<Color> pushedFontColor;
  bool bold = true;
  Action action;
};

// A group whose origin is the button's top-left corner.
class RectButton : public Group {
 public:
  RectButton() = default;
  RectButton(const Group& group, Text label) : Group(group), label(std::move(label)) {}

  Text label;
};

RectButton newRect(App& app, RectOptions options);

enum class ButtonStyle { primary, secondary, quiet, danger };  // green, outlined, grey, red

struct ButtonOptions {
  Group group;
  std::string str;
  Rect frame;
  ButtonStyle style = ButtonStyle::primary;
  Action action;
};

// The app's standard button: a pill with a bold label that suits its height.
RectButton newButton(App& app, ButtonOptions options);

struct TextButtonOptions {
  Group group;
  std::string str;
  Point position;               // of the label's centre, or of the middle of its aligned edge
  Align align = Align::center;  // left and right also stretch the touch area to the screen's edge
  double fontSize = 34;
  Color fontColor = kWhite;
  std::optional<Color> pushedColor;  // of the label while pressed; it dims by default
  bool bold = false;
  std::optional<Rect> filter;  // the touch area; 100 wider and 60 higher than the label by default
  Action action;
};

Group newText(App& app, TextButtonOptions options);

struct BackBtnOptions {
  Group group;
  Size size{170, SH + 100};  // of the touch area
  Color color = kWhite;
  Action action;  // the back stack's by default
};

// The chevron at the left of a title bar, named "back".
Group newBackBtn(App& app, BackBtnOptions options);

struct CloseOptions {
  Group group;
  bool cancel = false;  // the word "Cancel" in place of the cross
  bool green = false;
  Action action;  // the back stack's by default
};

// The cross at the left of a title bar, named "close".
Group close(App& app, CloseOptions options);

struct RoundedBtnOptions {
  Group group;
  bool connect = false;  // draws the tile in its pushed colour, with the pushed picture
  Rect frame;
  double rounded = 12;
  Color normalColor = kWhite;
  Color pushedColor = kGreen;
  Color strokeColor = kHairline;
  double strokeWidth = 2;
  std::string image;
  std::string pushed;
  Point iconPosition;  // centres, from the tile's top-left corner
  TextOptions text;
  Point textPosition;
  Action action;
};

// A toggle tile in one of its two states.
Group newRoundedBtn(App& app, RoundedBtnOptions options);

struct ObjectOptions {
  Group group;
  std::string image;
  Dir dir = Dir::resource;
  std::string pushed;  // covers the picture for 300 ms at a touch; without one the picture dims
  Dir pushedDir = Dir::resource;
  Point position;  // of the top-left corner
  Action action;
};

// A picture that is a button, as a group whose origin is its top-left corner.
Group createObject(App& app, ObjectOptions options);
// The same with a touch area of its own size, centred on the picture.
Group createObject2(App& app, ObjectOptions options, Size hitSize);

// What makes any object a button: `showPressed(true)` at a touch, and false `time` ms later.
void makeButton(App& app, const DisplayObject& button, std::function<void(bool)> showPressed,
                Action action, double time = 230);

}  // namespace vx::ui

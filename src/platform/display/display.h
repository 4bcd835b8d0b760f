// The display tree, as handles. A handle is a cheap copy; one to a removed object tests false,
// reads as zeros and ignores every call. Objects are made by the group that holds them, so a
// group that has gone makes nothing.
//
// An object's position is where its reference point lies in its parent. That point is also the
// pivot of rotation and scale: at first the centre of a shape, image or text, and the origin of
// a group.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/transition.h"
#include "platform/files.h"
#include "platform/geometry.h"
#include "platform/lifetime.h"

namespace vx {

class Bitmap;
class Group;
class Node;

enum class TouchPhase { began, moved, ended, cancelled };

struct TouchEvent {
  TouchPhase phase = TouchPhase::began;
  Point position;  // on the screen
  Point start;     // where this finger came down
  int id = 0;      // 0 is the first finger
  double time = 0;

  Point travel() const { return position - start; }
  bool isOver() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

struct TapEvent {
  Point position;
};

// Touches and taps go front to back, and from each object up through its parents, until a
// listener returns true.
using TouchListener = std::function<bool(const TouchEvent&)>;
using TapListener = std::function<bool(const TapEvent&)>;

class DisplayObject {
 public:
  DisplayObject() = default;
  explicit DisplayObject(std::weak_ptr<Node> node) : node_(std::move(node)) {}

  explicit operator bool() const { return node() != nullptr; }
  bool operator==(const DisplayObject& other) const { return node() == other.node(); }

  // Ends when the object, or a group above it, is removed.
  Lifetime lifetime() const;
  // Takes the object and its children away, with their listeners and transitions.
  void removeSelf() const;
  Group parent() const;
  void toFront() const;
  void toBack() const;

  // Makes a T that lives as long as this object: the usual home of a view's state. It is freed
  // only after the current event, so its methods may remove the object and carry on.
  template <class T, class... Args>
  Ref<T> attach(Args&&... args) const {
    if (!*this) return {};
    auto value = std::make_shared<T>(std::forward<Args>(args)...);
    keep(value);
    return {*value, lifetime()};
  }
  void keep(std::shared_ptr<void> value) const;

  Point position() const;
  double x() const { return position().x; }
  double y() const { return position().y; }
  void setPosition(Point position) const;
  void setX(double x) const { setPosition({x, y()}); }
  void setY(double y) const { setPosition({x(), y}); }
  void translate(Point offset) const { setPosition(position() + offset); }
  // Leaves the object where it is on screen. A shape, image or text stays anchored when its size
  // changes; a group takes the point from its bounds as they are now.
  void setReferencePoint(Anchor anchor) const;
  void setReferencePoint(Point local) const;
  // Makes `anchor` the reference point and puts it at `position`.
  void place(Anchor anchor, Point position) const;

  double xScale() const;
  double yScale() const;
  void setScale(double scale) const { setScale(scale, scale); }
  void setScale(double xScale, double yScale) const;  // a negative scale mirrors
  double rotation() const;
  void setRotation(double degrees) const;  // clockwise
  double alpha() const;
  void setAlpha(double alpha) const;  // 0 to 1
  bool isVisible() const;
  void setVisible(bool visible) const;
  // Whether any of it shows: neither it nor a group above it is hidden, clipped or off the screen.
  bool isOnScreen() const;

  // The size before the object's own scale and rotation. A group's is that of the live bounds of
  // its children, hidden ones included.
  Size size() const;
  double width() const { return size().width; }
  double height() const { return size().height; }
  // The bounds in the parent's coordinates, and on the screen.
  Rect bounds() const;
  Rect contentBounds() const;
  Point localToContent(Point local) const;
  Point contentToLocal(Point onScreen) const;

  // Shows the object only where the picture, centred on `center` of the object's own
  // coordinates, is opaque. Outside the picture's rectangle it takes no touches either.
  void setMask(std::string_view picture, Point center = {}, double scale = 1) const {
    setMask(picture, center, scale, scale);
  }
  // The same, stretched by its own scale along each axis.
  void setMask(std::string_view picture, Point center, double xScale, double yScale) const;
  void clearMask() const;

  // Hidden objects and those of alpha 0 take no input unless they are hit-testable.
  void setHitTestable(bool hitTestable) const;
  void onTouch(TouchListener listener) const;
  void onTapEvent(TapListener listener) const;
  // Runs `action` on a tap, which goes no further.
  void onTap(Action action) const;
  // Ends every touch and tap that the object's other listeners leave.
  void swallowInput() const;
  // Claims a drag along `axis` that begins on this object or anything in it, buttons included.
  // The listener gets "began" at the finger's first point, then the rest of the touch; whoever
  // had the touch gets "cancelled". The innermost claim wins, and takeFocus() beats them all.
  void onDrag(Axis axis, std::function<void(const TouchEvent&)> listener) const;
  void removeInputListeners() const;
  // Sends the rest of the current touch to this object alone.
  void takeFocus() const;

  Transition transitionTo(TransitionOptions options) const;
  void cancelTransitions() const;

  // What tests and the tour find the object by, where it shows no text or picture of its own.
  void setName(std::string name) const;

  // For the platform itself: the node, or null once it is removed.
  Node* node() const;

 private:
  std::weak_ptr<Node> node_;
};

// Lets an object be made and placed in one expression.
template <class Self>
class Placeable : public DisplayObject {
 public:
  using DisplayObject::DisplayObject;

  Self at(Point position) const { return setPosition(position), self(); }
  Self at(Anchor anchor, Point position) const { return place(anchor, position), self(); }
  Self scaled(double scale) const { return setScale(scale), self(); }
  Self faded(double alpha) const { return setAlpha(alpha), self(); }
  Self hidden() const { return setVisible(false), self(); }
  Self named(std::string name) const { return setName(std::move(name)), self(); }

 private:
  const Self& self() const { return static_cast<const Self&>(*this); }
};

// A rectangle, rounded rectangle or circle. A clear fill still takes touches.
class Shape : public Placeable<Shape> {
 public:
  using Placeable::Placeable;

  Color fillColor() const;
  void setFillColor(Color color) const;
  void setStroke(Color color, double width) const;
  void setSize(Size size) const;
};

class Line : public Placeable<Line> {
 public:
  using Placeable::Placeable;

  void setColor(Color color) const;
};

// A picture, or several frames of which one shows. Frames count from 0.
class Image : public Placeable<Image> {
 public:
  using Placeable::Placeable;

  // Tints the picture by multiplying; white leaves it as it is.
  void setFillColor(Color tint) const;
  // Stretches the picture.
  void setSize(Size size) const;

  int frame() const;
  void setFrame(int frame) const;
  // Loops through the frames until stop().
  void play(double frameTime) const;
  void stop() const;
};

enum class Align { left, center, right };

struct TextOptions {
  std::string text;  // plain, never markup
  double size = 28;
  Color color = kBlack;
  bool bold = false;
  double width = 0;   // above 0 the text wraps in a box of this width
  double height = 0;  // above 0 the box has this height, and lines that do not fit are cut
  Align align = Align::left;

  bool operator==(const TextOptions&) const = default;
};

class Text : public Placeable<Text> {
 public:
  using Placeable::Placeable;

  std::string text() const;
  void setText(std::string text) const;
  void setTextColor(Color color) const;
  void setFontSize(double size) const;
};

// Equal frames cut, row by row, from one picture that counts as `sheet` large.
struct SheetOptions {
  Size frame;
  int numFrames = 1;
  Size sheet;  // the picture's own size when left empty
};

class Group : public Placeable<Group> {
 public:
  using Placeable::Placeable;

  Group newGroup() const;
  // A group that clips its children to `clip`, given in its own coordinates.
  Group newContainer(Rect clip) const;
  Shape newRect(Rect rect, Color fill = kWhite) const;
  Shape newRoundedRect(Rect rect, double radius, Color fill = kWhite) const;
  Shape newCircle(Point center, double radius, Color fill = kWhite) const;
  // An invisible rectangle that takes touches and counts towards the group's size.
  Shape newHitArea(Rect rect) const;
  Line newLine(std::vector<Point> points, Color color, double width = 1) const;

  // These begin with their top-left corner at the group's origin. A resource is a picture of the
  // catalogue ("Images/icon/good.png"); a missing or broken file makes no object.
  Image newImage(std::string_view name, Dir dir = Dir::resource) const;
  // A null name is a missing picture, not a crash.
  Image newImage(const char* name, Dir dir = Dir::resource) const {
    return newImage(std::string_view(name ? name : ""), dir);
  }
  Image newImage(std::shared_ptr<const Bitmap> bitmap) const;
  Image newImageSheet(std::string_view name, Dir dir, const SheetOptions& options) const;
  Image newMovieClip(const std::vector<std::string>& pictures) const;
  Text newText(TextOptions options) const;

  // Moves an object here, to the front or to `index` (0 is the back); it keeps its own position.
  // A group that has gone takes the object with it.
  void insert(const DisplayObject& object) const;
  void insert(int index, const DisplayObject& object) const;
  int numChildren() const;
  std::vector<DisplayObject> children() const;
  void removeChildren() const;

  void setClip(Rect clip) const;
  // Paints the group from one cached picture while nothing in it changes: for many still layers
  // that move together.
  void setFlattened(bool flattened) const;
};

// Removes its object when it is destroyed or given another: for a class that owns a view,
// where attach() is for a view that owns a class.
template <class Handle>
class Owned : public Handle {
 public:
  Owned() = default;
  Owned(Handle handle) : Handle(std::move(handle)) {}
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  Owned& operator=(Handle handle) {
    if (handle.node() != this->node()) this->removeSelf();
    Handle::operator=(std::move(handle));
    return *this;
  }
  ~Owned() { this->removeSelf(); }
};

}  // namespace vx

// What stands behind the handles of display.h. Only the platform, its back ends and test support
// look in here.
#pragma once

#include <optional>
#include <variant>

#include "platform/display/display.h"
#include "platform/display/graphics.h"
#include "platform/particles/emitter.h"
#include "platform/timers.h"

namespace vx {

class NativeView;
class Stage;

struct GroupContent {
  std::optional<Rect> clip;
  bool flattened = false;
};

// Shapes, images, texts and native views are centred on their node's origin.
struct ShapeContent {
  Size size;
  double cornerRadius = 0;  // at most half the shorter side counts
  Color fill;
  Color stroke = kClear;
  double strokeWidth = 0;
};

struct LineContent {
  std::vector<Point> points;
  Color color;
  double width = 1;
};

struct ImageFrame {
  std::shared_ptr<const Bitmap> bitmap;
  Rect source{0, 0, 1, 1};  // in fractions of the bitmap
  Size size;
  std::string name;
};

struct ImageContent {
  std::vector<ImageFrame> frames;
  std::size_t current = 0;
  Color tint = kWhite;
  Timer playing;

  const ImageFrame& frame() const { return frames[current]; }
};

struct TextContent {
  TextOptions options;
  std::shared_ptr<const TextLayout> layout;
};

// Drawn by the painter; see particles/emitter.h.
struct EmitterState;
struct ParticleContent {
  std::vector<Particle> particles;
  ParticleShape shape = ParticleShape::circle;
  Blend blend = Blend::normal;
  std::shared_ptr<EmitterState> state;
};

// How a text field looks, for the captures that have to draw it themselves.
struct FieldLook {
  static constexpr double kPadding = 6;
  static constexpr Color kPlaceholderColor = Color::grey(170);

  std::string placeholder;
  double fontSize = 0;
  Color textColor;
  bool hasBackground = false;
  bool isSecure = false;
  bool multiLine = false;
};

struct NativeContent {
  Size size;
  std::shared_ptr<NativeView> view;
  FieldLook look;
};

struct Mask {
  std::shared_ptr<const Bitmap> bitmap;
  Rect area;  // in the node's own coordinates
};

struct DragListener {
  Axis axis;
  std::function<void(const TouchEvent&)> listener;
};

struct InputListeners {
  std::vector<TouchListener> touch;
  std::vector<TapListener> tap;
  std::vector<DragListener> drag;
  std::function<bool(Point scroll)> wheel;
  bool swallows = false;
};

class Node : public std::enable_shared_from_this<Node> {
 public:
  using Content = std::variant<GroupContent, ShapeContent, LineContent, ImageContent, TextContent,
                               NativeContent, ParticleContent>;

  Node(Stage& stage, Content content);

  Stage& stage;
  Node* parent = nullptr;
  std::vector<std::shared_ptr<Node>> children;  // back to front

  // Change these only inside move() or edit().
  Content content;
  std::optional<Mask> mask;
  Point position;
  Point reference;
  std::optional<Anchor> anchor;  // keeps `reference` in step with the content's size
  double xScale = 1;
  double yScale = 1;
  double rotation = 0;
  double alpha = 1;
  bool visible = true;

  bool hitTestable = false;
  bool removed = false;
  std::string name;
  InputListeners input;
  std::vector<Transition> transitions;
  std::vector<std::shared_ptr<void>> kept;

  // Grows whenever the content, the mask or anything below changes, but not when the node itself
  // moves or fades. With `paintCache`, which is the painter's own, it lets pictures be reused.
  std::uint64_t revision = 0;
  mutable std::shared_ptr<void> paintCache;

  // Runs a change of position, scale, rotation, alpha or visibility.
  template <class Change>
  void move(Change change) {
    repaint();
    change();
    moved();
  }
  // Runs a change of the content or the mask.
  template <class Change>
  void edit(Change change) {
    repaint();
    change();
    edited();
  }

  // Gives a shape, an image or a native view another size.
  void resize(Size size);

  // Makes a child at the front.
  std::shared_ptr<Node> add(Content content);
  void insert(std::shared_ptr<Node> child, std::size_t index);
  void remove();
  Lifetime lifetime() const;

  Transform toParent() const;
  Transform toScreen() const;
  // Nothing for a group without content. A container's bounds are its clip.
  const std::optional<Rect>& localBounds() const;
  const std::optional<Rect>& boundsInParent() const;
  // The rectangle, in the node's own coordinates, outside which its clip and mask show nothing.
  std::optional<Rect> window() const;
  // The part of the node's bounds that is on screen; nothing while it or a parent is hidden.
  std::optional<Rect> visibleBounds() const;

 private:
  void moved();
  void edited();
  void childChanged();
  void repaint() const;
  std::shared_ptr<Node> detach();
  std::optional<Rect> measure() const;

  mutable std::optional<Scope> scope_;
  mutable std::optional<Rect> localBounds_;
  mutable std::optional<Rect> boundsInParent_;
  mutable bool localBoundsStale_ = true;
  mutable bool boundsInParentStale_ = true;
};

}  // namespace vx

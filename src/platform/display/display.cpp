#include "platform/display/display.h"

#include <algorithm>
#include <cmath>

#include "platform/display/animator.h"
#include "platform/display/input.h"
#include "platform/display/node.h"
#include "platform/display/stage.h"

namespace vx {
namespace {

// Numbers from outside may be anything; the tree only ever holds ones that can be painted.
double sane(double value) {
  constexpr double kLimit = 1e8;
  return std::isnan(value) ? 0 : std::clamp(value, -kLimit, kLimit);
}

template <class Value>
void assign(Node* node, Value Node::*property, Value value) {
  if (node && node->*property != value) node->move([&] { node->*property = value; });
}

template <class Content>
Content* contentOf(const DisplayObject& object) {
  Node* node = object.node();
  return node ? std::get_if<Content>(&node->content) : nullptr;
}

template <class Content, class Value>
void assign(const DisplayObject& object, Value Content::*property, const Value& value) {
  Content* content = contentOf<Content>(object);
  if (content && content->*property != value) {
    object.node()->edit([&] { content->*property = value; });
  }
}

void relayout(const Text& text, const std::function<void(TextOptions&)>& change) {
  auto* content = contentOf<TextContent>(text);
  if (!content) return;
  TextOptions options = content->options;
  change(options);
  if (options == content->options) return;
  Node* node = text.node();
  node->edit([&] { *content = {options, node->stage.services().graphics.layoutText(options)}; });
}

}  // namespace

Node* DisplayObject::node() const {
  // A node that is not removed is held by its parent, and a removed one until the event's end.
  const auto node = node_.lock();
  return node && !node->removed ? node.get() : nullptr;
}

Lifetime DisplayObject::lifetime() const {
  const Node* self = node();
  return self ? self->lifetime() : Lifetime();
}

void DisplayObject::removeSelf() const {
  if (Node* self = node()) self->remove();
}

Group DisplayObject::parent() const {
  const Node* self = node();
  return self && self->parent ? Group(self->parent->weak_from_this()) : Group();
}

void DisplayObject::toFront() const {
  if (const Group group = parent()) group.insert(*this);
}

void DisplayObject::toBack() const {
  if (const Group group = parent()) group.insert(0, *this);
}

void DisplayObject::keep(std::shared_ptr<void> value) const {
  if (const auto self = node_.lock()) self->kept.push_back(std::move(value));
}

Point DisplayObject::position() const {
  const Node* self = node();
  return self ? self->position : Point();
}

void DisplayObject::setPosition(Point position) const {
  assign(node(), &Node::position, Point(sane(position.x), sane(position.y)));
}

void DisplayObject::setReferencePoint(Anchor anchor) const {
  Node* self = node();
  if (!self) return;
  setReferencePoint(self->localBounds().value_or(Rect()).at(anchor));
  if (!std::holds_alternative<GroupContent>(self->content)) self->anchor = anchor;
}

void DisplayObject::setReferencePoint(Point local) const {
  Node* self = node();
  if (!self) return;
  self->position = self->toParent().map(local);
  self->reference = local;
  self->anchor.reset();
}

void DisplayObject::place(Anchor anchor, Point position) const {
  setReferencePoint(anchor);
  setPosition(position);
}

double DisplayObject::xScale() const { return *this ? node()->xScale : 0; }
double DisplayObject::yScale() const { return *this ? node()->yScale : 0; }
double DisplayObject::rotation() const { return *this ? node()->rotation : 0; }
double DisplayObject::alpha() const { return *this ? node()->alpha : 0; }
bool DisplayObject::isVisible() const { return *this && node()->visible; }

void DisplayObject::setScale(double xScale, double yScale) const {
  assign(node(), &Node::xScale, sane(xScale));
  assign(node(), &Node::yScale, sane(yScale));
}

void DisplayObject::setRotation(double degrees) const {
  assign(node(), &Node::rotation, sane(degrees));
}

void DisplayObject::setAlpha(double alpha) const {
  assign(node(), &Node::alpha, std::clamp(sane(alpha), 0.0, 1.0));
}

void DisplayObject::setVisible(bool visible) const { assign(node(), &Node::visible, visible); }

Size DisplayObject::size() const {
  const Node* self = node();
  return self ? self->localBounds().value_or(Rect()).size() : Size();
}

Rect DisplayObject::bounds() const {
  const Node* self = node();
  return self ? self->boundsInParent().value_or(Rect::around(self->position, {})) : Rect();
}

Rect DisplayObject::contentBounds() const {
  const Node* self = node();
  return self ? self->toScreen().map(self->localBounds().value_or(Rect())) : Rect();
}

Point DisplayObject::localToContent(Point local) const {
  return *this ? node()->toScreen().map(local) : Point();
}

Point DisplayObject::contentToLocal(Point onScreen) const {
  return *this ? node()->toScreen().inverted().map(onScreen) : Point();
}

void DisplayObject::setMask(std::string_view picture, Point center, double xScale,
                            double yScale) const {
  Node* self = node();
  if (!self) return;
  const auto bitmap = self->stage.loadImage(picture, Dir::resource);
  if (!bitmap) return;
  const Size size{bitmap->size().width * xScale, bitmap->size().height * yScale};
  self->edit([&] { self->mask = Mask{bitmap, Rect::around(center, size)}; });
}

bool DisplayObject::isOnScreen() const { return node() && node()->visibleBounds(); }

void DisplayObject::clearMask() const {
  if (Node* self = node()) self->edit([&] { self->mask.reset(); });
}

void DisplayObject::setHitTestable(bool hitTestable) const {
  if (Node* self = node()) self->hitTestable = hitTestable;
}

void DisplayObject::onTouch(TouchListener listener) const {
  if (Node* self = node(); self && listener) self->input.touch.push_back(std::move(listener));
}

void DisplayObject::onTapEvent(TapListener listener) const {
  if (Node* self = node(); self && listener) self->input.tap.push_back(std::move(listener));
}

void DisplayObject::onTap(Action action) const {
  if (!action) return;
  onTapEvent([action = std::move(action)](const TapEvent&) {
    action();
    return true;
  });
}

void DisplayObject::swallowInput() const {
  if (Node* self = node()) self->input.swallows = true;
}

void DisplayObject::onDrag(Axis axis, std::function<void(const TouchEvent&)> listener) const {
  if (Node* self = node()) self->input.drag.push_back({axis, std::move(listener)});
}

void DisplayObject::removeInputListeners() const {
  if (Node* self = node()) {
    self->stage.discard(std::make_shared<InputListeners>(std::exchange(self->input, {})));
  }
}

void DisplayObject::takeFocus() const {
  if (Node* self = node()) self->stage.input().setFocus(*this);
}

Transition DisplayObject::transitionTo(TransitionOptions options) const {
  Node* self = node();
  if (!self) return {};
  std::erase_if(self->transitions, [](const Transition& transition) { return !transition; });
  return self->transitions.emplace_back(self->stage.animator().start(*this, std::move(options)));
}

void DisplayObject::cancelTransitions() const {
  Node* self = node();
  if (!self) return;
  for (const Transition& transition : std::exchange(self->transitions, {})) transition.cancel();
}

void DisplayObject::setName(std::string name) const {
  if (Node* self = node()) self->name = std::move(name);
}

Color Shape::fillColor() const {
  const auto* shape = contentOf<ShapeContent>(*this);
  return shape ? shape->fill : kClear;
}

void Shape::setFillColor(Color color) const { assign(*this, &ShapeContent::fill, color); }

void Shape::setStroke(Color color, double width) const {
  assign(*this, &ShapeContent::stroke, color);
  assign(*this, &ShapeContent::strokeWidth, sane(width));
}

void Shape::setSize(Size size) const {
  if (*this && size != this->size()) node()->resize({sane(size.width), sane(size.height)});
}

void Line::setColor(Color color) const { assign(*this, &LineContent::color, color); }

void Image::setFillColor(Color tint) const { assign(*this, &ImageContent::tint, tint); }

void Image::setSize(Size size) const {
  if (*this) node()->resize({sane(size.width), sane(size.height)});
}

int Image::frame() const {
  const auto* image = contentOf<ImageContent>(*this);
  return image ? static_cast<int>(image->current) : 0;
}

void Image::setFrame(int frame) const {
  const auto* image = contentOf<ImageContent>(*this);
  if (image && frame >= 0 && frame < std::ssize(image->frames)) {
    assign(*this, &ImageContent::current, static_cast<std::size_t>(frame));
  }
}

void Image::play(double frameTime) const {
  auto* image = contentOf<ImageContent>(*this);
  if (!image) return;
  stop();
  const int count = static_cast<int>(image->frames.size());
  image->playing = node()->stage.services().timers.performWithDelay(
      lifetime(), frameTime, [self = *this, count] { self.setFrame((self.frame() + 1) % count); },
      Timers::kForever);
}

void Image::stop() const {
  if (const auto* image = contentOf<ImageContent>(*this)) image->playing.cancel();
}

std::string Text::text() const {
  const auto* content = contentOf<TextContent>(*this);
  return content ? content->options.text : std::string();
}

void Text::setText(std::string text) const {
  relayout(*this, [&](TextOptions& options) { options.text = std::move(text); });
}

void Text::setFontSize(double size) const {
  relayout(*this, [&](TextOptions& options) { options.size = sane(size); });
}

void Text::setTextColor(Color color) const {
  auto* content = contentOf<TextContent>(*this);
  if (content && content->options.color != color) {
    node()->edit([&] { content->options.color = color; });
  }
}

}  // namespace vx

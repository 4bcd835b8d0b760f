#include "platform/display/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/native_views.h"
#include "platform/display/stage.h"

namespace vx {
namespace {

void include(std::optional<Rect>& bounds, const Rect& more) {
  bounds = bounds ? bounds->united(more) : more;
}

}  // namespace

Node::Node(Stage& stage, Content content) : stage(stage), content(std::move(content)) {}

Lifetime Node::lifetime() const {
  if (removed) return {};
  if (!scope_) scope_.emplace();
  return *scope_;
}

void Node::resize(Size size) {
  size = {std::max(size.width, 0.0), std::max(size.height, 0.0)};
  edit([&] {
    if (auto* shape = std::get_if<ShapeContent>(&content)) shape->size = size;
    if (auto* native = std::get_if<NativeContent>(&content)) native->size = size;
    if (auto* image = std::get_if<ImageContent>(&content)) {
      for (ImageFrame& frame : image->frames) frame.size = size;
    }
  });
}

std::shared_ptr<Node> Node::add(Content childContent) {
  auto child = std::make_shared<Node>(stage, std::move(childContent));
  insert(child, children.size());
  return child;
}

void Node::insert(std::shared_ptr<Node> child, std::size_t index) {
  for (const Node* above = this; above; above = above->parent) {
    if (above == child.get()) return;  // a group cannot go into itself
  }
  child->detach();
  child->parent = this;
  children.insert(children.begin() + std::min(index, children.size()), child);
  child->moved();
}

std::shared_ptr<Node> Node::detach() {
  auto self = shared_from_this();
  if (parent) {
    repaint();
    std::erase(parent->children, self);
    std::exchange(parent, nullptr)->childChanged();
  }
  return self;
}

void Node::remove() {
  if (removed) return;
  // The whole subtree is dead before any clean-up runs, and is freed only after the event.
  std::vector<Node*> subtree{this};
  stage.discard(detach());
  for (std::size_t i = 0; i < subtree.size(); ++i) {
    subtree[i]->removed = true;
    for (const auto& child : subtree[i]->children) subtree.push_back(child.get());
  }
  for (Node* node : subtree) {
    if (node->scope_) node->scope_->end();
    if (auto* native = std::get_if<NativeContent>(&node->content); native && native->view) {
      native->view->close();
    }
  }
}

void Node::moved() {
  boundsInParentStale_ = true;
  if (parent) parent->childChanged();
  repaint();
}

void Node::edited() {
  ++revision;
  localBoundsStale_ = true;
  if (anchor && localBounds()) reference = localBounds()->at(*anchor);
  moved();
}

void Node::childChanged() {
  for (Node* node = this; node; node = node->parent) {
    ++node->revision;
    node->localBoundsStale_ = true;
    node->boundsInParentStale_ = true;
  }
}

void Node::repaint() const {
  if (!stage.needsPaint() && visibleBounds()) stage.requestPaint();
}

Transform Node::toParent() const {
  Transform map{xScale, 0, 0, yScale};
  if (rotation != 0) {
    const double angle = rotation * std::numbers::pi / 180;
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    map = {cos * xScale, sin * xScale, -sin * yScale, cos * yScale};
  }
  const Point origin = position - map.map(reference);
  map.tx = origin.x;
  map.ty = origin.y;
  return map;
}

Transform Node::toScreen() const { return parent ? parent->toScreen() * toParent() : toParent(); }

const std::optional<Rect>& Node::localBounds() const {
  if (std::exchange(localBoundsStale_, false)) localBounds_ = measure();
  return localBounds_;
}

const std::optional<Rect>& Node::boundsInParent() const {
  if (std::exchange(boundsInParentStale_, false)) {
    boundsInParent_ = localBounds();
    if (boundsInParent_) boundsInParent_ = toParent().map(*boundsInParent_);
  }
  return boundsInParent_;
}

std::optional<Rect> Node::measure() const {
  if (const auto* shape = std::get_if<ShapeContent>(&content)) return Rect::around({}, shape->size);
  if (const auto* image = std::get_if<ImageContent>(&content)) {
    return Rect::around({}, image->frame().size);
  }
  if (const auto* text = std::get_if<TextContent>(&content)) {
    return Rect::around({}, text->layout->size());
  }
  if (const auto* native = std::get_if<NativeContent>(&content)) {
    return Rect::around({}, native->size);
  }

  std::optional<Rect> bounds;
  if (const auto* line = std::get_if<LineContent>(&content)) {
    for (const Point point : line->points) {
      include(bounds, Rect::around(point, {line->width, line->width}));
    }
    return bounds;
  }
  if (const auto* particles = std::get_if<ParticleContent>(&content)) {
    for (const Particle& particle : particles->particles) {
      include(bounds, Rect::around(particle.position, {particle.size, particle.size}));
    }
    return bounds;
  }
  if (const auto& clip = std::get<GroupContent>(content).clip) return clip;
  for (const auto& child : children) {
    if (const auto& more = child->boundsInParent()) include(bounds, *more);
  }
  return bounds;
}

std::optional<Rect> Node::window() const {
  const auto* group = std::get_if<GroupContent>(&content);
  const std::optional<Rect> clip = group ? group->clip : std::nullopt;
  if (!mask) return clip;
  return clip ? clip->intersected(mask->area) : mask->area;
}

std::optional<Rect> Node::visibleBounds() const {
  for (const Node* node = this; node; node = node->parent) {
    if (!node->visible || node->alpha <= 0 || node->removed) return std::nullopt;
  }
  std::optional<Rect> bounds = localBounds();
  for (const Node* node = this; node && bounds; node = node->parent) {
    if (const auto window = node->window()) {
      if (!bounds->intersects(*window)) return std::nullopt;
      bounds = bounds->intersected(*window);
    }
    bounds = node->toParent().map(*bounds);
  }
  if (!bounds || !bounds->intersects(stage.screen())) return std::nullopt;
  return bounds->intersected(stage.screen());
}

}  // namespace vx

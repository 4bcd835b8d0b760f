#include <algorithm>

#include "platform/display/display.h"
#include "platform/display/node.h"
#include "platform/display/stage.h"

namespace vx {
namespace {

template <class Handle>
Handle add(const Group& group, Node::Content content) {
  Node* node = group.node();
  return node ? Handle(node->add(std::move(content))) : Handle();
}

template <class Handle>
Handle addAtOrigin(const Group& group, Node::Content content) {
  const auto object = add<Handle>(group, std::move(content));
  return object.at({object.width() / 2, object.height() / 2});
}

Image addImage(const Group& group, std::vector<ImageFrame> frames) {
  if (frames.empty()) return {};
  return addAtOrigin<Image>(group, ImageContent{.frames = std::move(frames)});
}

void appendFrame(std::vector<ImageFrame>& frames, std::shared_ptr<const Bitmap> bitmap,
                 std::string_view name) {
  if (!bitmap) return;
  const Size size = bitmap->size();
  frames.push_back({.bitmap = std::move(bitmap), .size = size, .name = std::string(name)});
}

}  // namespace

Group Group::newGroup() const { return add<Group>(*this, GroupContent{}); }

Group Group::newContainer(Rect clip) const { return add<Group>(*this, GroupContent{.clip = clip}); }

Shape Group::newRect(Rect rect, Color fill) const { return newRoundedRect(rect, 0, fill); }

Shape Group::newRoundedRect(Rect rect, double radius, Color fill) const {
  const auto shape = add<Shape>(*this, ShapeContent{.cornerRadius = radius, .fill = fill});
  shape.setPosition(rect.center());
  shape.setSize(rect.size());
  return shape;
}

Shape Group::newCircle(Point center, double radius, Color fill) const {
  return newRoundedRect(Rect::around(center, {2 * radius, 2 * radius}), radius, fill);
}

Shape Group::newHitArea(Rect rect) const { return newRect(rect, kClear); }

Line Group::newLine(std::vector<Point> points, Color color, double width) const {
  return add<Line>(*this, LineContent{std::move(points), color, width});
}

Image Group::newImage(std::string_view name, Dir dir) const {
  std::vector<ImageFrame> frames;
  if (*this) appendFrame(frames, node()->stage.loadImage(name, dir), name);
  return addImage(*this, std::move(frames));
}

Image Group::newImage(std::shared_ptr<const Bitmap> bitmap) const {
  std::vector<ImageFrame> frames;
  appendFrame(frames, std::move(bitmap), "");
  return addImage(*this, std::move(frames));
}

Image Group::newImageSheet(std::string_view name, Dir dir, const SheetOptions& options) const {
  const auto bitmap = *this ? node()->stage.loadImage(name, dir) : nullptr;
  if (!bitmap) return {};
  const Size sheet = options.sheet == Size() ? bitmap->size() : options.sheet;
  const Size cell{options.frame.width / sheet.width, options.frame.height / sheet.height};
  if (!(cell.width > 1e-4 && cell.height > 1e-4)) return {};

  const int columns = std::max(1, static_cast<int>(1 / cell.width + 1e-6));
  std::vector<ImageFrame> frames;
  for (int i = 0; i < options.numFrames; ++i) {
    const Rect source{i % columns * cell.width, i / columns * cell.height, cell.width, cell.height};
    if (i > 0 && source.bottom() > 1 + 1e-6) break;
    frames.push_back({bitmap, source, options.frame, std::string(name)});
  }
  return addImage(*this, std::move(frames));
}

Image Group::newMovieClip(const std::vector<std::string>& pictures) const {
  if (!*this) return {};
  std::vector<ImageFrame> frames;
  for (const std::string& name : pictures) {
    appendFrame(frames, node()->stage.loadImage(name, Dir::resource), name);
  }
  return addImage(*this, std::move(frames));
}

Text Group::newText(TextOptions options) const {
  if (!*this) return {};
  auto layout = node()->stage.services().graphics.layoutText(options);
  return addAtOrigin<Text>(*this, TextContent{std::move(options), std::move(layout)});
}

void Group::insert(const DisplayObject& object) const { insert(numChildren(), object); }

void Group::insert(int index, const DisplayObject& object) const {
  if (!*this) {
    object.removeSelf();
  } else if (Node* child = object.node()) {
    node()->insert(child->shared_from_this(), static_cast<std::size_t>(std::max(index, 0)));
  }
}

int Group::numChildren() const { return *this ? static_cast<int>(node()->children.size()) : 0; }

std::vector<DisplayObject> Group::children() const {
  std::vector<DisplayObject> handles;
  if (const Node* self = node()) {
    for (const auto& child : self->children) handles.emplace_back(child);
  }
  return handles;
}

void Group::removeChildren() const {
  for (const DisplayObject& child : children()) child.removeSelf();
}

void Group::setClip(Rect clip) const {
  if (Node* self = node()) self->edit([&] { std::get<GroupContent>(self->content).clip = clip; });
}

void Group::setFlattened(bool flattened) const {
  if (Node* self = node()) {
    self->edit([&] { std::get<GroupContent>(self->content).flattened = flattened; });
  }
}

}  // namespace vx

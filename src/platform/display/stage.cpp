#include "platform/display/stage.h"

#include "platform/display/animator.h"
#include "platform/display/input.h"
#include "platform/display/native_views.h"
#include "platform/display/node.h"
#include "platform/log.h"

namespace vx {

Stage::Stage(Size size, const Services& services)
    : size_(size),
      services_(services),
      animator_(std::make_unique<Animator>(services.timers, services.log)),
      input_(std::make_unique<Input>(*this)),
      root_(std::make_shared<Node>(*this, GroupContent{})),
      sceneLayer_(root_->add(GroupContent{})),
      overlay_(root_->add(GroupContent{})) {}

Stage::~Stage() {
  onNeedsPaint = nullptr;
  clear();
}

void Stage::clear() {
  // Clean-ups and destructors may make or remove further objects.
  while (sceneLayer_.numChildren() > 0 || overlay_.numChildren() > 0 || !garbage_.empty()) {
    overlay_.removeChildren();
    sceneLayer_.removeChildren();
    collectGarbage();
  }
}

Size Stage::measureText(const TextOptions& options) const {
  return services_.graphics.layoutText(options)->size();
}

bool Stage::hasPicture(std::string_view name) const {
  return services_.graphics.picture(name) != nullptr;
}

std::shared_ptr<const Bitmap> Stage::loadImage(std::string_view name, Dir dir) const {
  if (dir != Dir::resource) {
    const auto path = services_.files.pathForFile(name, dir);
    return path ? services_.graphics.loadImage(*path) : nullptr;
  }
  auto picture = services_.graphics.picture(name);
  if (!picture) services_.log.error("missing picture: " + std::string(name));
  return picture;
}

std::shared_ptr<const Bitmap> Stage::captureBounds(Rect region) const {
  return services_.graphics.render(*root_, region, 0);
}

std::shared_ptr<const Bitmap> Stage::capture(const DisplayObject& object) const {
  return object ? services_.graphics.render(*object.node(), object.bounds(), 0) : nullptr;
}

bool Stage::save(const DisplayObject& object, std::string_view name, Dir dir) const {
  const Node* node = object.node();
  if (!node) return false;
  const auto window = node->window();
  const Rect region =
      window ? object.bounds().intersected(node->toParent().map(*window)) : object.bounds();
  const auto bitmap = services_.graphics.render(*node, region, 1);
  if (!bitmap) return false;
  const bool jpeg = name.ends_with(".jpg") || name.ends_with(".jpeg");
  const std::string bytes =
      services_.graphics.encode(*bitmap, jpeg ? Graphics::Format::jpeg : Graphics::Format::png);
  return !bytes.empty() && services_.files.writeText(name, bytes, dir);
}

void Stage::setMultitouch(bool enabled) { input_->setMultitouch(enabled); }

void Stage::releaseFocus() { input_->setFocus({}); }

void Stage::dismissKeyboard() { services_.nativeViews.dismissKeyboard(); }

void Stage::requestPaint() {
  if (!std::exchange(needsPaint_, true) && onNeedsPaint) onNeedsPaint();
}

void Stage::discard(std::shared_ptr<void> garbage) {
  if (garbage_.empty()) services_.timers.post(scope_, [this] { collectGarbage(); });
  garbage_.push_back(std::move(garbage));
}

void Stage::collectGarbage() { std::exchange(garbage_, {}).clear(); }

}  // namespace vx

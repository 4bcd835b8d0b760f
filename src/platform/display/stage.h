// The screen: the root of the display tree, with a layer for the scenes and one above them.
#pragma once

#include "platform/display/display.h"

namespace vx {

class Animator;
class Graphics;
class Input;
class Log;
class NativeViews;
class Timers;

class Stage {
 public:
  struct Services {
    const Log& log;
    const Files& files;
    Timers& timers;
    Graphics& graphics;
    NativeViews& nativeViews;
  };

  Stage(Size size, const Services& services);
  ~Stage();

  Rect screen() const { return {0, 0, size_.width, size_.height}; }
  Group sceneLayer() const { return sceneLayer_; }
  // The layer above the scenes, for popups, sheets and toasts.
  Group overlay() const { return overlay_; }
  // A new group in front of everything, to stay there or to be inserted elsewhere.
  Group newGroup() const { return overlay_.newGroup(); }

  Size measureText(const TextOptions& options) const;
  // Whether the app has a picture of that name among its resources; nothing is logged.
  bool hasPicture(std::string_view name) const;

  // A picture of a part of the screen, or of one object as its parent sees it.
  std::shared_ptr<const Bitmap> captureBounds(Rect region) const;
  std::shared_ptr<const Bitmap> capture(const DisplayObject& object) const;
  // Writes an object at one pixel to a unit: as JPEG for ".jpg" and ".jpeg", otherwise as PNG.
  bool save(const DisplayObject& object, std::string_view name, Dir dir) const;

  // While this is on, a second finger reaches the object that has the touch focus.
  void setMultitouch(bool enabled);
  void releaseFocus();
  // Takes the focus from any text field, which gets "ended" at once.
  void dismissKeyboard();

  // Removes everything, and frees now what was attached to it.
  void clear();

  // For back ends. `onNeedsPaint` runs at the first visible change after painted().
  const Node& root() const { return *root_; }
  Input& input() const { return *input_; }
  bool needsPaint() const { return needsPaint_; }
  void painted() { needsPaint_ = false; }
  Action onNeedsPaint;

  // For the platform itself.
  const Services& services() const { return services_; }
  Animator& animator() const { return *animator_; }
  void requestPaint();
  // Null for a file that is missing or broken; a missing resource is also logged as an error.
  std::shared_ptr<const Bitmap> loadImage(std::string_view name, Dir dir) const;
  // Frees `garbage` once the current event has been handled.
  void discard(std::shared_ptr<void> garbage);

 private:
  void collectGarbage();

  Size size_;
  Services services_;
  bool needsPaint_ = true;
  std::vector<std::shared_ptr<void>> garbage_;
  std::unique_ptr<Animator> animator_;
  std::unique_ptr<Input> input_;
  std::shared_ptr<Node> root_;
  Group sceneLayer_;
  Group overlay_;
  Scope scope_;
};

}  // namespace vx

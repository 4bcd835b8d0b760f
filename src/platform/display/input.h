// Turns a back end's raw pointer into touches, taps, claimed drags and wheel scrolling.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/display/display.h"

namespace vx {

class Stage;

class Input {
 public:
  // A finger that travels further than this is dragging, and will not tap.
  static constexpr double kSlop = 12;

  explicit Input(Stage& stage) : stage_(stage) {}

  // For back ends. `scroll` is how far the content should move, in content units.
  void touch(TouchPhase phase, Point position, int id = 0);
  void wheel(Point position, Point scroll);

  // Everything that would be offered input at a point, in the order it would be offered.
  std::vector<DisplayObject> targetsAt(Point position) const;

  void setFocus(DisplayObject object) { focus_ = std::move(object); }
  void setMultitouch(bool enabled) { multitouch_ = enabled; }
  // The current touch will not end in a tap.
  void cancelTap() { tapTargets_.clear(); }
  // Gives the rest of the current touch to the object's drag listener for that axis.
  void handOver(const DisplayObject& object, Axis axis, const TouchEvent& event);

 private:
  struct Drag {
    Lifetime owner;
    std::function<void(const TouchEvent&)> listener;
  };

  void began(const TouchEvent& event);
  void moved(const TouchEvent& event);
  void finished(const TouchEvent& event);
  void deliver(const TouchEvent& event);
  void offerDrag(const TouchEvent& event);

  Stage& stage_;
  bool multitouch_ = false;
  std::map<int, Point> starts_;  // of the fingers that are down
  bool dragging_ = false;
  DisplayObject focus_;
  std::optional<Drag> drag_;
  std::vector<DisplayObject> touched_;  // those that were offered "began"
  std::vector<DisplayObject> tapTargets_;
};

}  // namespace vx

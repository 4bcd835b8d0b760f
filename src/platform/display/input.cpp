#include "platform/display/input.h"

#include <algorithm>
#include <cmath>

#include "platform/display/node.h"
#include "platform/display/stage.h"
#include "platform/log.h"

namespace vx {
namespace {

// Collects the leaves under a point, front first. `point` is in the parent's coordinates.
void collectHits(Node& node, Point point, std::vector<Node*>& hits) {
  if ((!node.visible || node.alpha <= 0) && !node.hitTestable) return;
  if (std::holds_alternative<ParticleContent>(node.content)) return;
  const auto& bounds = node.boundsInParent();
  if (!bounds || !bounds->contains(point)) return;
  const Transform toParent = node.toParent();
  if (!toParent.invertible()) return;

  const Point local = toParent.inverted().map(point);
  if (const auto window = node.window(); window && !window->contains(local)) return;
  if (!std::holds_alternative<GroupContent>(node.content)) {
    if (node.localBounds()->contains(local)) hits.push_back(&node);
    return;
  }
  for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) {
    collectHits(**child, local, hits);
  }
}

// Whether the object took the event. Its listeners may change while they run.
template <class Listener, class Event>
bool offer(const DisplayObject& object, std::vector<Listener> InputListeners::*kind,
           const Event& event) {
  if (!object) return false;
  const bool swallows = object.node()->input.swallows;
  const std::vector<Listener> listeners = object.node()->input.*kind;
  bool taken = false;
  for (const Listener& listener : listeners) {
    if (object && listener(event)) taken = true;
  }
  return taken || swallows;
}

bool offerTouch(const DisplayObject& object, const TouchEvent& event) {
  return offer(object, &InputListeners::touch, event);
}

bool contains(const std::vector<DisplayObject>& objects, const DisplayObject& object) {
  return std::ranges::find(objects, object) != objects.end();
}

TouchEvent withPhase(TouchEvent event, TouchPhase phase) {
  event.phase = phase;
  return event;
}

}  // namespace

std::vector<DisplayObject> Input::targetsAt(Point position) const {
  std::vector<Node*> hits;
  collectHits(*stage_.overlay().node(), position, hits);
  collectHits(*stage_.sceneLayer().node(), position, hits);

  std::vector<DisplayObject> targets;
  std::vector<const Node*> seen;
  for (Node* node : hits) {
    for (; node && std::ranges::find(seen, node) == seen.end(); node = node->parent) {
      seen.push_back(node);
      targets.emplace_back(node->weak_from_this());
    }
  }
  return targets;
}

void Input::touch(TouchPhase phase, Point position, int id) {
  if (phase == TouchPhase::began) {
    if (starts_.contains(id)) touch(TouchPhase::cancelled, position, id);
    if (id != 0 && !(multitouch_ && focus_)) return;
    starts_[id] = position;
  }
  const auto start = starts_.find(id);
  if (start == starts_.end()) return;
  const TouchEvent event{phase, position, start->second, id, stage_.services().timers.now()};
  if (event.isOver()) starts_.erase(start);

  stage_.services().log.guarded([&] {
    if (id != 0) {
      cancelTap();
      offerTouch(focus_, event);
    } else if (phase == TouchPhase::began) {
      began(event);
    } else if (phase == TouchPhase::moved) {
      moved(event);
    } else {
      finished(event);
    }
  });
  if (starts_.empty()) focus_ = {};
}

void Input::began(const TouchEvent& event) {
  dragging_ = false;
  focus_ = {};
  drag_.reset();
  touched_.clear();
  const auto targets = tapTargets_ = targetsAt(event.position);
  for (const DisplayObject& target : targets) {
    touched_.push_back(target);
    if (offerTouch(target, event) || drag_) break;
  }
}

void Input::moved(const TouchEvent& event) {
  if (!dragging_ && std::hypot(event.travel().x, event.travel().y) > kSlop) {
    dragging_ = true;
    cancelTap();
    if (!focus_ && !drag_) offerDrag(event);
  }
  deliver(event);
}

void Input::finished(const TouchEvent& event) {
  // Only what lay under the finger both when it came down and when it lifts is tapped.
  std::vector<DisplayObject> tapped;
  const bool still = std::hypot(event.travel().x, event.travel().y) <= kSlop;
  if (event.phase == TouchPhase::ended && still) tapped = targetsAt(event.start);
  deliver(event);
  drag_.reset();
  const auto pressed = std::exchange(tapTargets_, {});
  std::erase_if(tapped, [&](const DisplayObject& object) { return !contains(pressed, object); });
  if (tapped.empty()) return;
  // What the lift itself has put over the finger, such as a sheet that a button opens as it is
  // let go, keeps the tap from what lies behind it.
  std::vector<DisplayObject> reachable;
  for (const DisplayObject& target : targetsAt(event.start)) {
    if (contains(pressed, target)) {
      reachable.push_back(target);
    } else if (target.node()->input.swallows || !target.node()->input.tap.empty()) {
      std::erase_if(tapped,
                    [&](const DisplayObject& object) { return !contains(reachable, object); });
      break;
    }
  }
  for (const DisplayObject& target : tapped) {
    if (offer(target, &InputListeners::tap, TapEvent{event.position})) break;
  }
}

void Input::deliver(const TouchEvent& event) {
  if (drag_) {
    const Drag drag = *drag_;
    if (drag.owner) drag.listener(event);
  } else if (focus_) {
    offerTouch(DisplayObject(focus_), event);
  } else {
    for (const DisplayObject& target : targetsAt(event.position)) {
      if (offerTouch(target, event)) break;
    }
  }
}

void Input::offerDrag(const TouchEvent& event) {
  const Point travel = event.travel();
  const Axis axis = std::abs(travel.x) > std::abs(travel.y) ? Axis::horizontal : Axis::vertical;
  for (const DisplayObject& touched : std::vector(touched_)) {
    for (DisplayObject object = touched; object && !drag_; object = object.parent()) {
      handOver(object, axis, event);
    }
  }
}

void Input::handOver(const DisplayObject& object, Axis axis, const TouchEvent& event) {
  if (!object || drag_ || !starts_.contains(0)) return;
  const auto& claims = object.node()->input.drag;
  const auto claim = std::ranges::find(claims, axis, &DragListener::axis);
  if (claim == claims.end()) return;

  const Drag drag{object.lifetime(), claim->listener};
  drag_ = drag;
  cancelTap();
  // An object that gives its focus away knows that it has; the others are told.
  const DisplayObject giver = std::exchange(focus_, {});
  for (const DisplayObject& touched : std::exchange(touched_, {})) {
    if (touched != giver) offerTouch(touched, withPhase(event, TouchPhase::cancelled));
  }
  TouchEvent first = withPhase(event, TouchPhase::began);
  first.position = event.start;
  if (drag.owner) drag.listener(first);
}

void Input::wheel(Point position, Point scroll) {
  stage_.services().log.guarded([&] {
    for (const DisplayObject& target : targetsAt(position)) {
      for (DisplayObject object = target; object; object = object.parent()) {
        const auto listener = object.node()->input.wheel;
        if (listener && listener(scroll)) return;
      }
      if (target && target.node()->input.swallows) return;
    }
  });
}

}  // namespace vx

// A world of bodies that move their display objects: walls, balls and whatever bounces. It is
// stepped on the frame events of the platform's clock, so a hand-driven clock steps it by hand.
// Lengths are content units and angles degrees; forces are newtons, with 30 units to a metre.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/graphics.h"
#include "platform/timers.h"

namespace vx {

class PhysicsWorld;

enum class BodyType { staticBody, dynamicBody };

struct BodyOptions {
  BodyType type = BodyType::dynamicBody;
  double density = 1;
  double friction = 0.3;
  double bounce = 0;
  bool fixedRotation = false;
  // Convex polygons about the object's reference point, each of at most eight corners. Without
  // them, and without a radius, the body is the object's own rectangle.
  std::vector<std::vector<Point>> shapes;
  std::optional<double> radius;
};

// A handle that tests false once its body or its object has gone.
class Body {
 public:
  Body() = default;

  explicit operator bool() const;
  // At the body's centre of mass, or at a point of the screen.
  void applyForce(Point force, std::optional<Point> at = {}) const;
  Point velocity() const;  // units a second
  void setVelocity(Point velocity) const;
  Point position() const;
  void remove() const;

 private:
  friend class PhysicsWorld;
  struct State;
  explicit Body(std::weak_ptr<State> state) : state_(std::move(state)) {}
  std::weak_ptr<State> state_;
};

class PhysicsWorld {
 public:
  static constexpr double kUnitsPerMetre = 30;
  static constexpr double kStepTime = Timers::kFrameTime;

  // Gravity is in units a second squared; none by default.
  PhysicsWorld(Timers& timers, Point gravity = {});
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Steps the world on every frame while `owner` lives, by the time that has passed.
  void start(Lifetime owner);
  void stop();
  bool isRunning() const { return bool(frames_); }
  // Moves the world on by `time` ms in steps of one frame, and the objects with it.
  void step(double time);

  // The body goes when the object is removed. An object that has gone makes no body.
  Body addBody(const DisplayObject& object, const BodyOptions& options);
  int bodyCount() const;

 private:
  struct Parts;
  void advance();
  void sweep();

  Timers& timers_;
  std::unique_ptr<Parts> parts_;
  Timer frames_;
  double lastTime_ = 0;
  double owed_ = 0;
};

// The outline of the opaque pixels of an alpha map, as one convex polygon of at most eight
// corners about its middle. `coarseness` is the distance between the pixels looked at.
std::vector<Point> traceOutline(const AlphaMap& map, Size shownSize, double coarseness = 2);

}  // namespace vx

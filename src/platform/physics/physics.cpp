#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <box2d/box2d.h>

namespace vx {
namespace {

constexpr double kScale = PhysicsWorld::kUnitsPerMetre;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A frame that comes very late is not made up for in full, so that a stalled loop does not
// spend the next frame stepping.
constexpr int kMostStepsAFrame = 4;
constexpr std::size_t kMostCorners = b2_maxPolygonVertices;
constexpr double kSmallestArea = 1;  // square units

b2Vec2 toWorld(Point point) { return {float(point.x / kScale), float(point.y / kScale)}; }
Point toUnits(b2Vec2 vector) { return {vector.x * kScale, vector.y * kScale}; }
double toDegrees(double radians) { return radians * 180 / std::numbers::pi; }
double toRadians(double degrees) { return degrees * std::numbers::pi / 180; }

double cross(Point o, Point a, Point b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Andrew's monotone chain, counter-clockwise in a y-down frame's terms.
std::vector<Point> convexHull(std::vector<Point> points) {
  std::sort(points.begin(), points.end(),
            [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 3) return points;
  std::vector<Point> hull(2 * points.size());
  std::size_t k = 0;
  for (const Point p : points) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
    hull[k++] = points[i - 1];
  }
  hull.resize(k - 1);
  return hull;
}

// Drops the corners that cut off the least, until few enough are left.
void simplify(std::vector<Point>& hull) {
  while (hull.size() > kMostCorners) {
    std::size_t least = 0;
    double leastArea = INFINITY;
    for (std::size_t i = 0; i < hull.size(); ++i) {
      const Point before = hull[(i + hull.size() - 1) % hull.size()];
      const Point after = hull[(i + 1) % hull.size()];
      const double area = std::abs(cross(before, hull[i], after));
      if (area < leastArea) leastArea = area, least = i;
    }
    hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(least));
  }
}

}  // namespace

struct Body::State {
  b2Body* body = nullptr;
  DisplayObject object;
  Lifetime objectLife;
  bool removed = false;

  bool alive() const { return body && !removed && objectLife.alive(); }
};

struct PhysicsWorld::Parts {
  explicit Parts(Point gravity) : world(toWorld(gravity)) {}
  b2World world;
  std::vector<std::shared_ptr<Body::State>> bodies;
};

PhysicsWorld::PhysicsWorld(Timers& timers, Point gravity)
    : timers_(timers), parts_(std::make_unique<Parts>(gravity)) {}

PhysicsWorld::~PhysicsWorld() {
  frames_.cancel();
  for (const auto& body : parts_->bodies) body->body = nullptr;
}

void PhysicsWorld::start(Lifetime owner) {
  frames_.cancel();
  lastTime_ = timers_.now();
  owed_ = 0;
  frames_ = timers_.onEnterFrame(std::move(owner), [this] { advance(); });
}

void PhysicsWorld::stop() { frames_.cancel(); }

void PhysicsWorld::advance() {
  const double now = timers_.now();
  owed_ = std::min(owed_ + now - lastTime_, kMostStepsAFrame * kStepTime);
  lastTime_ = now;
  const double whole = std::floor(owed_ / kStepTime) * kStepTime;
  if (whole <= 0) return;
  owed_ -= whole;
  step(whole);
}

void PhysicsWorld::step(double time) {
  sweep();
  for (; time > 1e-6; time -= kStepTime) {
    parts_->world.Step(float(std::min(time, kStepTime) / 1000), kVelocityIterations,
                       kPositionIterations);
  }
  for (const auto& state : parts_->bodies) {
    if (state->body->GetType() == b2_staticBody) continue;
    state->object.setPosition(toUnits(state->body->GetPosition()));
    state->object.setRotation(toDegrees(state->body->GetAngle()));
  }
}

void PhysicsWorld::sweep() {
  std::erase_if(parts_->bodies, [this](const std::shared_ptr<Body::State>& state) {
    if (state->alive()) return false;
    if (state->body) parts_->world.DestroyBody(state->body);
    state->body = nullptr;
    return true;
  });
}

Body PhysicsWorld::addBody(const DisplayObject& object, const BodyOptions& options) {
  if (!object) return {};
  sweep();
  b2BodyDef definition;
  definition.type = options.type == BodyType::dynamicBody ? b2_dynamicBody : b2_staticBody;
  definition.position = toWorld(object.position());
  definition.angle = float(toRadians(object.rotation()));
  definition.fixedRotation = options.fixedRotation;
  definition.bullet = false;
  b2Body* body = parts_->world.CreateBody(&definition);

  b2FixtureDef fixture;
  fixture.density = float(options.density);
  fixture.friction = float(options.friction);
  fixture.restitution = float(options.bounce);
  const auto addPolygon = [&](const std::vector<Point>& corners) {
    // Box2D takes only convex polygons of some size, and does not say when it gets another.
    std::vector<Point> hull = convexHull(corners);
    simplify(hull);
    double area = 0;
    for (std::size_t i = 2; i < hull.size(); ++i) area += cross(hull[0], hull[i - 1], hull[i]) / 2;
    if (hull.size() < 3 || std::abs(area) < kSmallestArea) return;
    std::vector<b2Vec2> points;
    for (const Point corner : hull) points.push_back(toWorld(corner));
    b2PolygonShape polygon;
    polygon.Set(points.data(), static_cast<int>(points.size()));
    fixture.shape = &polygon;
    body->CreateFixture(&fixture);
  };
  if (options.radius) {
    b2CircleShape circle;
    circle.m_radius = float(*options.radius / kScale);
    fixture.shape = &circle;
    body->CreateFixture(&fixture);
  } else if (!options.shapes.empty()) {
    for (const auto& shape : options.shapes) addPolygon(shape);
  } else {
    // The reference point may lie anywhere in the object.
    const Rect b = object.bounds();
    const Point o = object.position();
    addPolygon({Point(b.x, b.y) - o, Point(b.right(), b.y) - o, Point(b.right(), b.bottom()) - o,
                Point(b.x, b.bottom()) - o});
  }
  if (body->GetFixtureList() == nullptr) {
    parts_->world.DestroyBody(body);
    return {};
  }
  auto state = std::make_shared<Body::State>(body, object, object.lifetime());
  parts_->bodies.push_back(state);
  return Body(state);
}

int PhysicsWorld::bodyCount() const {
  return static_cast<int>(std::count_if(parts_->bodies.begin(), parts_->bodies.end(),
                                        [](const auto& state) { return state->alive(); }));
}

Body::operator bool() const {
  const auto state = state_.lock();
  return state && state->alive();
}

void Body::applyForce(Point force, std::optional<Point> at) const {
  if (!*this) return;
  b2Body* body = state_.lock()->body;
  const b2Vec2 newtons(float(force.x), float(force.y));
  body->ApplyForce(newtons, at ? toWorld(*at) : body->GetWorldCenter(), true);
}

Point Body::velocity() const {
  return *this ? toUnits(state_.lock()->body->GetLinearVelocity()) : Point{};
}

void Body::setVelocity(Point velocity) const {
  if (*this) state_.lock()->body->SetLinearVelocity(toWorld(velocity));
}

Point Body::position() const {
  return *this ? toUnits(state_.lock()->body->GetPosition()) : Point{};
}

void Body::remove() const {
  if (*this) state_.lock()->removed = true;
}

std::vector<Point> traceOutline(const AlphaMap& map, Size shownSize, double coarseness) {
  constexpr std::uint8_t kOpaque = 128;
  const int step = std::max(1, static_cast<int>(std::lround(coarseness)));
  if (map.width <= 0 || map.height <= 0 || map.alpha.size() < std::size_t(map.width) * map.height)
    return {};
  const double xScale = shownSize.width / map.width;
  const double yScale = shownSize.height / map.height;
  std::vector<Point> edge;
  // The first and last opaque pixel of each row looked at are enough for a convex outline.
  for (int y = 0; y < map.height; y += step) {
    int first = -1;
    int last = -1;
    for (int x = 0; x < map.width; x += step) {
      if (map.alpha[std::size_t(y) * map.width + x] < kOpaque) continue;
      if (first < 0) first = x;
      last = x;
    }
    if (first < 0) continue;
    for (const int x : {first, last + 1}) {
      for (const int row : {y, y + 1}) {
        edge.push_back({x * xScale - shownSize.width / 2, row * yScale - shownSize.height / 2});
      }
    }
  }
  std::vector<Point> hull = convexHull(std::move(edge));
  simplify(hull);
  return hull.size() >= 3 ? hull : std::vector<Point>{};
}

}  // namespace vx

#include "platform/physics/physics.h"

#include <QImage>
#include <cmath>

#include "platform/qt/qt_graphics.h"
#include "support/test_platform.h"

namespace vx::test {
namespace {

constexpr double kGravity = 980;

struct Physics : PlatformTest {
  // A box of four static walls around the screen's middle.
  void addWalls(PhysicsWorld& world, double bounce) {
    const Rect box{100, 200, 440, 700};
    for (const Rect wall :
         {Rect(box.x - 20, box.y, 20, box.height), Rect(box.right(), box.y, 20, box.height),
          Rect(box.x, box.y - 20, box.width, 20), Rect(box.x, box.bottom(), box.width, 20)}) {
      world.addBody(field.newRect(wall, kClear),
                    {.type = BodyType::staticBody, .friction = 0, .bounce = bounce});
    }
  }
  Shape newBall(Point at) { return field.newCircle(at, 20, kBlack); }

  Group field = stage().newGroup();
};

TEST_F(Physics, ABallFallsAndBouncesAsHighAsItsBounceLets) {
  for (const auto& [bounce, highest, lowest] :
       {std::tuple{1.0, 440.0, 370.0}, {0.0, 881.0, 875.0}}) {
    PhysicsWorld world(timers(), {0, kGravity});
    world.start(lifetime());
    addWalls(world, bounce);
    const Shape ball = newBall({320, 400});
    world.addBody(ball, {.bounce = bounce, .radius = 20});
    wait(1500);  // down to the floor at 880 and, with a bounce, on the way up again
    double top = INFINITY;
    for (int i = 0; i < 120; ++i) {
      wait(Timers::kFrameTime);
      top = std::min(top, ball.y());
    }
    EXPECT_LT(top, highest) << bounce;
    EXPECT_GE(top, lowest - 5) << bounce;
    EXPECT_LE(ball.y(), 880 + 1) << bounce;
  }
}

TEST_F(Physics, APushedBodyKeepsBouncingInsideItsWallsWithoutGravity) {
  PhysicsWorld world(timers());
  world.start(lifetime());
  addWalls(world, 1);
  const Shape ball = newBall({320, 500});
  const Body body =
      world.addBody(ball, {.friction = 0, .bounce = 1, .fixedRotation = true, .radius = 20});
  body.applyForce({6000, -4000});
  wait(Timers::kFrameTime * 2);
  EXPECT_GT(body.velocity().x, 100);
  const double speed = std::hypot(body.velocity().x, body.velocity().y);
  double left = INFINITY, right = 0;
  for (int i = 0; i < 600; ++i) {
    wait(Timers::kFrameTime);
    left = std::min(left, ball.x());
    right = std::max(right, ball.x());
    ASSERT_TRUE(Rect(100, 200, 440, 700).contains(ball.position()));
  }
  EXPECT_LT(left, 200);  // it went from wall to wall
  EXPECT_GT(right, 440);
  EXPECT_NEAR(std::hypot(body.velocity().x, body.velocity().y), speed, speed * 0.1);
  EXPECT_EQ(ball.rotation(), 0);
}

TEST_F(Physics, TheClockStepsItAndARemovedObjectTakesItsBodyAlong) {
  PhysicsWorld world(timers(), {0, kGravity});
  const Shape ball = newBall({320, 100});
  const Body body = world.addBody(ball, {.radius = 20});
  wait(500);
  EXPECT_EQ(ball.y(), 100) << "not started";
  world.step(500);
  const double fallen = ball.y();
  EXPECT_GT(fallen, 180);
  world.start(lifetime());
  wait(100);
  world.stop();
  const double stopped = ball.y();
  EXPECT_GT(stopped, fallen);
  wait(500);
  EXPECT_EQ(ball.y(), stopped);

  EXPECT_EQ(world.bodyCount(), 1);
  ball.removeSelf();
  EXPECT_FALSE(body);
  world.step(100);
  EXPECT_EQ(world.bodyCount(), 0);
  EXPECT_FALSE(world.addBody(ball, {}));
  body.applyForce({1, 1});  // does nothing
}

TEST_F(Physics, ABodyTakesItsObjectsRectangleOrTheGivenOutline) {
  PhysicsWorld world(timers(), {0, kGravity});
  addWalls(world, 0);
  const Shape box = field.newRect({300, 500, 60, 40}, kBlack);
  world.addBody(box, {.fixedRotation = true});
  const Shape wedge = field.newRect({400, 500, 60, 60}, kBlack);
  // A triangle whose lowest corner lies 10 below the middle.
  world.addBody(wedge, {.fixedRotation = true, .shapes = {{{-30, -30}, {30, -30}, {0, 10}}}});
  EXPECT_FALSE(world.addBody(field.newRect({0, 0, 10, 10}), {.shapes = {{{0, 0}, {1, 1}, {2, 2}}}}))
      << "a polygon without area makes no body";
  world.step(3000);
  EXPECT_NEAR(box.y(), 900 - 20, 1.5);
  EXPECT_NEAR(wedge.y(), 900 - 10, 1.5);
}

TEST_F(Physics, TheOutlineOfAPictureIsAConvexPolygonOfAtMostEightCorners) {
  AlphaMap disc{64, 64, std::vector<std::uint8_t>(64 * 64)};
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (std::hypot(x + 0.5 - 32, y + 0.5 - 32) < 24) disc.alpha[y * 64 + x] = 255;
    }
  }
  const std::vector<Point> outline = traceOutline(disc, {128, 128}, 2);
  ASSERT_GE(outline.size(), 6U);
  EXPECT_LE(outline.size(), 8U);
  for (const Point corner : outline) {
    EXPECT_NEAR(std::hypot(corner.x, corner.y), 48, 6);  // shown twice as large
  }
  EXPECT_TRUE(traceOutline({}, {10, 10}).empty());
  EXPECT_TRUE(traceOutline({4, 4, std::vector<std::uint8_t>(16)}, {10, 10}).empty());
  EXPECT_TRUE(traceOutline({4, 4, std::vector<std::uint8_t>(3)}, {10, 10}).empty()) << "too short";

  const AlphaMap picture = platform().graphics().alphaOf("Images/Mask/playlistMask.png");
  EXPECT_GT(picture.width, 0);
  EXPECT_EQ(picture.alpha.size(), std::size_t(picture.width) * picture.height);
}

}  // namespace
}  // namespace vx::test

#include <QImage>

#include "platform/particles/emitter.h"
#include "platform/qt/qt_graphics.h"
#include "support/test_platform.h"

namespace vx::test {
namespace {

struct Particles : PlatformTest {
  QImage capture(Rect region) const {
    return qt::QtGraphics::toImage(*platform().graphics().render(stage().root(), region, 1));
  }
  Group field = stage().newGroup();
};

TEST_F(Particles, AFileKeepsItsDefaultsForWhatIsMissingOrMistyped) {
  const auto file = EmitterFile::read(Json::parse(R"({"rate": "lots", "life": [2, 0.5],
      "speed": 300, "angle": [270], "size": {"start": [10, 20]}, "color": ["#ff0000", "red", "#00ff0080"],
      "alpha": [1, "half", 0.5], "shape": "star", "blend": "add", "maxParticles": 1e9})"));
  ASSERT_TRUE(file);
  EXPECT_EQ(file->rate, 50);
  EXPECT_EQ(file->life.low, 0.5);
  EXPECT_EQ(file->life.high, 2);
  EXPECT_EQ(file->speed.low, 300);
  EXPECT_EQ(file->speed.high, 300);
  EXPECT_EQ(file->angle.low, 0) << "a range of one number is none";
  EXPECT_EQ(file->endSize.high, 20) << "the end size is the start size when absent";
  EXPECT_EQ(file->color, (std::vector<Color>{{255, 0, 0}, {0, 255, 0, 128}}));
  EXPECT_EQ(file->alpha, (std::vector<double>{1, 0.5}));
  EXPECT_EQ(file->shape, ParticleShape::star);
  EXPECT_EQ(file->blend, Blend::add);
  EXPECT_EQ(file->maxParticles, 2000);
  EXPECT_FALSE(EmitterFile::read(Json::parse("[1, 2]")));
}

TEST_F(Particles, AnEmitterThrowsOutItsBurstAndRateAndItsParticlesDieOfAge) {
  EmitterFile file{.rate = 100, .duration = 0.5, .burst = 10, .life = {1, 1}, .speed = {0, 0}};
  const Emitter emitter = newEmitter(field, file, {320, 500});
  EXPECT_EQ(emitter.particleCount(), 10);
  wait(250);
  EXPECT_NEAR(emitter.particleCount(), 35, 3);
  wait(500);
  EXPECT_FALSE(emitter.isEmitting()) << "its half second is over";
  EXPECT_NEAR(emitter.particleCount(), 60, 3);
  wait(300);
  EXPECT_LT(emitter.particleCount(), 60) << "the burst has died";
  wait(1000);
  EXPECT_EQ(emitter.particleCount(), 0);

  emitter.start();
  emitter.stop();
  EXPECT_EQ(emitter.particleCount(), 10);
  wait(1100);
  EXPECT_EQ(emitter.particleCount(), 0);
  emitter.removeSelf();
  EXPECT_EQ(emitter.particleCount(), 0);
  emitter.start();  // does nothing
}

TEST_F(Particles, TheyFlyAtTheirAngleAndFallWithTheirGravityInTheirColour) {
  EmitterFile file{.rate = 0,
                   .burst = 1,
                   .life = {2, 2},
                   .speed = {200, 200},
                   .angle = {270, 270},
                   .gravity = {0, 400},
                   .startSize = {40, 40},
                   .endSize = {40, 40},
                   .color = {{0, 0, 255}},
                   .alpha = {1, 1}};
  const Emitter emitter = newEmitter(field, file, {150, 300});
  wait(500);  // up 100 and down 50
  const Rect seen = emitter.bounds();
  EXPECT_NEAR(seen.center().x, 150, 1);
  EXPECT_NEAR(seen.center().y, 250, 5);
  const QImage image = capture({0, 0, 300, 400});
  const QRgb middle = image.pixel(150, 250);
  EXPECT_GT(qBlue(middle), 200);
  EXPECT_LT(qRed(middle), 60);
  EXPECT_EQ(qAlpha(image.pixel(150, 350)), 0);
}

TEST_F(Particles, AddedColoursBrightenWhatLiesBelowAndTouchesGoThrough) {
  int taps = 0;
  field.newRect({0, 0, 300, 300}, {100, 0, 0}).onTap([&] { ++taps; });
  EmitterFile file{.rate = 0,
                   .burst = 1,
                   .life = {5, 5},
                   .speed = {0, 0},
                   .startSize = {80, 80},
                   .endSize = {80, 80},
                   .color = {{0, 120, 0}},
                   .alpha = {1, 1},
                   .blend = Blend::add};
  newEmitter(field, file, {150, 150});
  wait(100);
  const QRgb added = capture({0, 0, 300, 300}).pixel(150, 150);
  EXPECT_NEAR(qRed(added), 100, 2);
  EXPECT_NEAR(qGreen(added), 120, 2);
  tap({150, 150});
  EXPECT_EQ(taps, 1);
}

TEST_F(Particles, TheShippedStarsLoadAndAMissingFileIsAnError) {
  const Emitter stars = newEmitter(field, "Emitter/stars.json", {320, 500});
  ASSERT_TRUE(stars);
  EXPECT_GT(stars.particleCount(), 0);
  EXPECT_FALSE(newEmitter(field, "Emitter/none.json"));
  EXPECT_EQ(takeErrors().size(), 1U);
}

}  // namespace
}  // namespace vx::test

#include <QEventLoop>
#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/qt/convert.h"
#include "platform/qt/paint/raster_cache.h"
#include "platform/qt/qt_graphics.h"
#include "support/test_platform.h"

namespace vx::test {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

struct PainterTest : PlatformTest {
  qt::QtGraphics& graphics() const { return static_cast<qt::QtGraphics&>(platform().graphics()); }

  QImage capture(double density = 1) const {
    return qt::QtGraphics::toImage(*graphics().render(stage().root(), {0, 0, 300, 300}, density));
  }
  QImage frame(qt::QtGraphics::Decoding decoding = qt::QtGraphics::Decoding::aFewFiles) {
    QImage image(640, 1136, QImage::Format_RGB32);
    image.fill(Qt::white);
    sharp = graphics().paintFrame(stage().root(), image, 1, {}, decoding);
    return image;
  }
  Image addFile(const Group& parent, std::string_view bytes) const {
    files().writeText("picture", bytes);
    return parent.newImage("picture", Dir::documents);
  }
  // The rectangle around the pixels that are at least half opaque.
  QRect ink(double density = 1) const {
    const QImage image = capture(density);
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (qAlpha(image.pixel(x, y)) > 127) found |= QRect(x, y, 1, 1);
      }
    }
    return found;
  }

  Group group = stage().newGroup();
  bool sharp = false;
};

TEST_F(PainterTest, MultipliesAlphaDownAndKeepsToClips) {
  const Group box = group.newContainer({10, 10, 50, 50}).faded(0.5);
  box.newRect({0, 0, 200, 200}, kRed).faded(0.5);
  group.newRect({100, 100, 20, 20}, kBlue).hidden();
  group.newRect({200, 200, 1e6, 1e6}, kBlue);

  const QImage image = capture();
  EXPECT_NEAR(image.pixelColor(59, 59).alpha(), 64, 1);
  EXPECT_EQ(image.pixelColor(60, 59).alpha(), 0);
  EXPECT_EQ(image.pixelColor(110, 110).alpha(), 0);
  EXPECT_EQ(image.pixelColor(299, 299), Qt::blue);
}

TEST_F(PainterTest, DrawsStrokesRoundCapsAndHairlines) {
  group.newCircle({50, 50}, 30, kClear).setStroke(kRed, 6);
  group.newLine({{120, 50}, {180, 50}}, kBlue, 20);
  group.newRect({0, 202.2, 300, 1}, kRed);

  const QImage image = capture();
  EXPECT_EQ(image.pixelColor(80, 50), Qt::red);
  EXPECT_EQ(image.pixelColor(50, 50).alpha(), 0);
  EXPECT_EQ(image.pixelColor(112, 50), Qt::blue);
  EXPECT_EQ(image.pixelColor(111, 41).alpha(), 0);
  EXPECT_EQ(capture(0.3).pixelColor(40, 61), Qt::red);
}

TEST_F(PainterTest, TintsMasksAndCutsSheets) {
  const Group art = stage().newGroup();
  art.newRect({0, 0, 40, 40}, kWhite);
  art.newRect({40, 0, 40, 40}, kBlue);
  ASSERT_TRUE(stage().save(art, "sheet.png", Dir::documents));
  art.removeSelf();

  const Image sheet =
      group.newImageSheet("sheet.png", Dir::documents, {.frame = {40, 40}, .numFrames = 2});
  sheet.setFillColor({255, 128, 0});
  EXPECT_EQ(capture().pixelColor(39, 20), QColor(255, 128, 0));
  EXPECT_EQ(ink(), QRect(0, 0, 40, 40));
  sheet.setFillColor(kWhite);
  sheet.setFrame(1);
  EXPECT_EQ(capture().pixelColor(0, 20), Qt::blue);
  sheet.removeSelf();

  group.newRect({0, 0, 300, 300}, kRed);
  group.setMask("Images/appIcon.png", {100, 100}, 0.5);
  EXPECT_EQ(ink(), QRect(68, 68, 64, 64));
  EXPECT_EQ(capture().pixelColor(69, 69).alpha(), 0);
  EXPECT_EQ(capture().pixelColor(100, 100), Qt::red);
}

TEST_F(PainterTest, AFlattenedGroupIsRedrawnOnlyForChangesInside) {
  group.newRect({-40, -20, 40, 40}, kRed);
  const Shape right = group.newRect({0, -20, 40, 40}, kBlue);
  group.setFlattened(true);
  group.setPosition({100, 100});
  EXPECT_EQ(frame().pixelColor(120, 100), Qt::blue);
  const std::size_t cached = graphics().cachedBytes();

  group.setScale(-1, 1);
  EXPECT_EQ(frame().pixelColor(120, 100), Qt::red);
  for (int angle = 0; angle <= 90; angle += 5) {
    group.setRotation(angle);
    frame();
    EXPECT_TRUE(sharp);
  }
  EXPECT_EQ(frame().pixelColor(100, 80), Qt::blue);

  right.setFillColor(kBlack);
  EXPECT_EQ(frame().pixelColor(100, 80), Qt::black);
  EXPECT_EQ(graphics().cachedBytes(), cached);
}

// Cards that scroll past leave nothing behind in the cache: no one can ask for their layers again,
// and every post's text differs, so a long list would fill it with pictures that no one shows.
TEST_F(PainterTest, WhatHasGoneLeavesTheCacheUnlessAnotherShowsIt) {
  const std::vector<std::function<DisplayObject(int)>> makers{
      [&](int) {
        const Group layer = group.newGroup().at({150, 150});
        layer.newRect({-100, -100, 200, 200}, kRed);
        layer.setFlattened(true);
        EXPECT_EQ(frame().pixelColor(150, 150), Qt::red);
        return layer;
      },
      [&](int post) { return group.newText({.text = "post " + std::to_string(post)}); },
  };
  // What goes is let go of at the next frame.
  const auto removeAndPaint = [&](const DisplayObject& object) {
    object.removeSelf();
    wait(1);
    frame();
  };
  frame();
  const std::size_t before = graphics().cachedBytes();
  for (const auto& make : makers) {
    for (int card = 0; card < 40; ++card) {
      const DisplayObject shown = make(card);
      frame();
      EXPECT_GT(graphics().cachedBytes(), before);
      removeAndPaint(shown);
    }
    EXPECT_EQ(graphics().cachedBytes(), before);
  }

  // Out of sight, so that nothing draws the text again after it has gone.
  const Text first = group.newText({.text = "the same words"});
  const Text second = group.newText({.text = "the same words"}).at({0, 200});
  frame();
  const std::size_t shown = graphics().cachedBytes();
  EXPECT_GT(shown, before);
  second.setVisible(false);
  removeAndPaint(first);
  EXPECT_EQ(graphics().cachedBytes(), shown);
  removeAndPaint(second);
  EXPECT_EQ(graphics().cachedBytes(), before);
}

// A screen that has been left takes its pictures with it, those of the catalogue too, unless
// something still shows them, as a hidden screen does.
TEST_F(PainterTest, PicturesThatNothingShowsLeaveTheCacheAfterAWhile) {
  frame();
  const std::size_t before = graphics().cachedBytes();
  const Group screen = group.newGroup();
  const Group hidden = group.newGroup();
  for (const Group& shown : {screen, hidden}) {
    shown.newImage("Images/appIcon.png").at({100, 100}).setSize({200, 200});
    addFile(shown, png({50, 50}, kRed)).at({100, 400}).setSize({600, 600});
  }
  hidden.newImage("Images/appIcon.png").at({400, 100}).setSize({120, 120});
  frame();
  const std::size_t shown = graphics().cachedBytes();
  hidden.setVisible(false);
  for (std::uint64_t i = 0; i <= qt::RasterCache::kForgetFrames + 1; ++i) frame();
  EXPECT_EQ(graphics().cachedBytes(), shown);

  // What has not been drawn for a while goes at once, the rest when it has not been for a while.
  screen.removeSelf();
  hidden.removeSelf();
  wait(1);
  frame();
  EXPECT_THAT(graphics().cachedBytes(), testing::AllOf(testing::Gt(before), testing::Lt(shown)));
  for (std::uint64_t i = 0; i <= qt::RasterCache::kForgetFrames; ++i) frame();
  EXPECT_EQ(graphics().cachedBytes(), before);

  // Shown again, they are read anew.
  const std::size_t decoded = graphics().decodedPictures();
  group.newImage("Images/appIcon.png").at({100, 100}).setSize({200, 200});
  addFile(group, png({50, 50}, kRed)).at({100, 400}).setSize({600, 600});
  EXPECT_EQ(frame().pixelColor(100, 400), Qt::red);
  EXPECT_EQ(graphics().decodedPictures(), decoded + 1);
  EXPECT_GT(graphics().cachedBytes(), before);
}

TEST_F(PainterTest, WhatHasStoppedGrowingIsSharpAgain) {
  const Text text = group.newText({.text = "こえ voice"});
  frame();
  group.setScale(2.7);
  frame();
  EXPECT_FALSE(sharp);
  const QImage rested = frame();
  EXPECT_TRUE(sharp);

  text.removeSelf();
  group.newText({.text = "こえ voice"});
  EXPECT_EQ(frame(), rested);
}

TEST_F(PainterTest, TheCacheKeepsToItsBudgetAndSkipsWhatIsOffScreen) {
  const Image image = addFile(group, png({8, 8}, kWhite));
  image.setSize({1000, 1000});
  image.setPosition({5000, 0});
  frame();
  EXPECT_EQ(graphics().cachedBytes(), 0u);

  image.setPosition({0, 0});
  for (int shade = 0; shade < 12; ++shade) {
    image.setFillColor(Color::grey(shade));
    frame();
  }
  EXPECT_THAT(graphics().cachedBytes(), testing::AllOf(testing::Gt(qt::RasterCache::kBudget / 2),
                                                       testing::Le(qt::RasterCache::kBudget)));
}

TEST_F(PainterTest, LargeFilesAreDecodedOffTheEventThread) {
  QEventLoop loop;
  graphics().onPictureReady = [&] { loop.quit(); };
  group.setFlattened(true);
  addFile(group, png({600, 600}, kRed));
  files().deleteDocument("picture");

  EXPECT_EQ(frame().pixelColor(50, 50), Qt::white);
  loop.exec();
  EXPECT_EQ(frame().pixelColor(50, 50), Qt::red);
  graphics().onPictureReady = nullptr;
}

// A list whose pictures have all come at once must not hold its frame while they are decoded.
TEST_F(PainterTest, AFrameDecodesAboutOnePictureAndLeavesTheRestToOtherThreads) {
  QEventLoop loop;
  graphics().onPictureReady = [&] { loop.quit(); };
  const std::vector<Color> colors{kRed, kBlue, {0, 160, 0}, {255, 128, 0}};
  // Each picture on its own, and each in a layer of its own, as round user icons are.
  for (const bool inLayers : {false, true}) {
    SCOPED_TRACE(inLayers);
    const Group list = group.newGroup();
    for (std::size_t i = 0; i < colors.size(); ++i) {
      const std::string name = "picture" + std::to_string(i) + (inLayers ? "l" : "");
      files().writeText(name, png({320, inLayers ? 330.0 : 320.0}, colors[i]));  // new bytes
      const Group cell = list.newGroup();
      cell.setFlattened(inLayers);
      cell.newImage(name, Dir::documents).at({60 + 120.0 * i, 60}).setSize({100, 100});
    }
    QImage painted = frame();
    EXPECT_EQ(painted.pixelColor(60, 60), qt::toQt(colors[0]));
    for (const int x : {180, 300, 420}) EXPECT_EQ(painted.pixelColor(x, 60), Qt::white) << x;

    for (int frames = 0; painted.pixelColor(420, 60) == Qt::white && frames < 20; ++frames) {
      loop.exec();
      painted = frame();
    }
    for (std::size_t i = 0; i < colors.size(); ++i) {
      EXPECT_EQ(painted.pixelColor(60 + 120 * int(i), 60), qt::toQt(colors[i])) << i;
    }
    list.removeSelf();
  }
  graphics().onPictureReady = nullptr;
}

// The window's first frame, which the launch waits for, decodes no file at all.
TEST_F(PainterTest, AFrameThatDecodesNoFileLeavesEvenTheFirstToOtherThreads) {
  QEventLoop loop;
  graphics().onPictureReady = [&] { loop.quit(); };
  addFile(group, png({320, 320}, kRed)).at({60, 60}).setSize({100, 100});
  group.newRect({300, 60, 100, 100}, kBlue);
  QImage painted = frame(qt::QtGraphics::Decoding::noFile);
  EXPECT_EQ(painted.pixelColor(100, 100), Qt::white);
  EXPECT_EQ(painted.pixelColor(350, 100), Qt::blue);
  for (int frames = 0; painted.pixelColor(100, 100) == Qt::white && frames < 20; ++frames) {
    loop.exec();
    painted = frame();
  }
  EXPECT_EQ(painted.pixelColor(100, 100), Qt::red);
  graphics().onPictureReady = nullptr;
}

// A picture reads its file again when it is drawn at another size; a file written anew or deleted
// meanwhile must not change it.
TEST_F(PainterTest, APictureKeepsItsPixelsWhenItsFileIsReplacedOrDeleted) {
  const Image image = addFile(group, png({40, 40}, kRed)).at({100, 100});
  image.setSize({40, 40});
  EXPECT_EQ(frame().pixelColor(105, 105), Qt::red);

  files().writeText("picture", png({40, 40}, kBlue));
  image.setSize({80, 80});
  EXPECT_EQ(frame().pixelColor(105, 105), Qt::red);
  EXPECT_EQ(addFile(group, png({40, 40}, kBlue)).at({300, 300}).size(), Size(40, 40));
  EXPECT_EQ(frame().pixelColor(305, 305), Qt::blue);

  files().deleteDocument("picture");
  image.setSize({120, 120});
  EXPECT_EQ(frame().pixelColor(105, 105), Qt::red);
}

// Avatars in a room share their parts' pictures in many skin and hair colours.
TEST_F(PainterTest, APictureInManyColoursIsDecodedOnce) {
  QEventLoop loop;
  graphics().onPictureReady = [&] { loop.quit(); };
  const std::vector<Color> colors{kRed, kBlue, {255, 128, 0}, {0, 160, 0}};
  for (const std::string& bytes : {png({40, 40}, kWhite), png({600, 600}, kWhite)}) {
    const std::size_t before = graphics().decodedPictures();
    const Group shown = group.newGroup();
    for (std::size_t i = 0; i < colors.size(); ++i) {
      const Image image = addFile(shown, bytes);
      image.setSize({40, 40});
      image.setPosition({20 + 50.0 * i, 20});
      image.setFillColor(colors[i]);
    }
    QImage painted = frame();
    if (painted.pixelColor(20, 20) == Qt::white) {  // a large file is decoded on another thread
      loop.exec();
      painted = frame();
    }
    for (std::size_t i = 0; i < colors.size(); ++i) {
      EXPECT_EQ(painted.pixelColor(20 + 50 * int(i), 20), qt::toQt(colors[i])) << i;
    }
    EXPECT_EQ(graphics().decodedPictures() - before, 1u) << bytes.size();
    shown.removeSelf();
  }
  graphics().onPictureReady = nullptr;
}

TEST_F(PainterTest, RefusesBrokenAndAbsurdFiles) {
  const std::string good = png({64, 64});
  for (const std::string& bytes :
       {std::string(), good.substr(0, good.size() / 2), png({20'000, 1}),
        std::string("GIF89a\xff\x3f\xff\x3f\0\0\0,\0\0\0\0\xff\x3f\xff\x3f\0\2\0;", 26),
        std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)")}) {
    EXPECT_FALSE(addFile(group, bytes)) << bytes.substr(0, 6);
  }
  group.newRect({0, 0, 30, 20}, kRed);
  ASSERT_TRUE(stage().save(group, "photo.jpg", Dir::documents));
  EXPECT_EQ(addFile(group, *files().readText("photo.jpg")).size(), Size(30, 20));
}

using TextTest = PainterTest;

TEST_F(TextTest, ALineIsCentredInItsBoxAtAnyScale) {
  const Text text = group.newText({.text = "国国", .size = 40}).at({100, 100});
  EXPECT_NEAR(text.width(), 80, 0.1);
  EXPECT_EQ(text.height(), 50);
  for (const double density : {1.0, 3.0}) {
    const QPointF center = QRectF(ink(density)).center() / density;
    EXPECT_NEAR(center.x(), 100, 1.5);
    EXPECT_NEAR(center.y(), 100, 1.5);
  }
}

TEST_F(TextTest, WrapsCutsAndAligns) {
  const auto lines = [&](TextOptions options) {
    options.size = 20;
    return stage().measureText(options).height / 25;
  };
  EXPECT_EQ(lines({.text = ""}), 1);
  EXPECT_EQ(lines({.text = "one\r\ntwo"}), 2);
  EXPECT_EQ(lines({.text = "<b>a</b><br>b"}), 1);
  EXPECT_EQ(lines({.text = "あいうえおか", .width = 60}), 2);
  EXPECT_EQ(lines({.text = "あいう。えお", .width = 60}), 3);  // no line begins with a full stop
  EXPECT_EQ(lines({.text = std::string(40, 'm'), .width = 200}), 4);
  const double width = stage().measureText({.text = "fits exactly", .size = 20}).width;
  EXPECT_EQ(lines({.text = "fits exactly", .width = width}), 1);

  group.newText(
      {.text = "国\n国\n国", .size = 20, .width = 200, .height = 60, .align = Align::right});
  EXPECT_NEAR(ink().right(), 198, 2);
  EXPECT_NEAR(ink().bottom(), 46, 2);
}

TEST_F(TextTest, EmojiAreInColourAndOfTheTextsSize) {
  for (const char* emoji : {"😀", "❤️", "👩‍🎤", "🇯🇵"}) {
    const Text text = group.newText({.text = emoji, .size = 40, .bold = true}).at({100, 100});
    EXPECT_NEAR(text.width(), 44, 6) << emoji;
    EXPECT_NEAR(ink(2).width(), 80, 10) << emoji;
    EXPECT_NEAR(QRectF(ink(2)).center().y(), 200, 8) << emoji;
    EXPECT_FALSE(capture().allGray()) << emoji;
    text.removeSelf();
  }
}

TEST_F(TextTest, CapturesShowFieldsButNeverAPassword) {
  const TextField field =
      newTextField(group, {.frame = {0, 0, 280, 60}, .placeholder = "Password", .isSecure = true});
  EXPECT_FALSE(ink().isEmpty());
  field.setText("secret");
  const QImage dots = capture();
  field.setText("hidden");
  EXPECT_EQ(capture(), dots);
  field.setText("pin");
  EXPECT_NE(capture(), dots);
}

}  // namespace
}  // namespace vx::test

#include "platform/video.h"

#include <QImage>

#include <gmock/gmock.h>

#include "platform/qt/qt_graphics.h"
#include "support/test_platform.h"

namespace vx::test {
namespace {

using Phase = VideoEvent::Phase;
using testing::ElementsAre;

constexpr Point kMiddle{320, 400};

struct VideoTest : PlatformTest {
  Video newVideo(std::string source, bool loop = false, Point at = kMiddle) {
    return platform()
        .videos()
        .newVideo(stage().sceneLayer(),
                  {.size = {200, 200},
                   .source = std::move(source),
                   .loop = loop,
                   .listener = [this](const VideoEvent& event) { heard.push_back(event.phase); }})
        .at(at);
  }

  // The colour on screen, near enough to tell the clip's colours apart.
  Color shown(Point at = kMiddle) const {
    const QColor pixel = qt::QtGraphics::toImage(
                             *platform().graphics().render(stage().root(), {at.x, at.y, 1, 1}, 1))
                             .pixelColor(0, 0);
    return {pixel.red(), pixel.green(), pixel.blue()};
  }
  static bool near(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 60;
  }

  const std::string clip = fileOutside("clip.mp4", videoMp4(2));
  std::vector<Phase> heard;
};

TEST_F(VideoTest, ItShowsItsFirstPictureAtTheLoadAndPlaysWithItsSoundToTheEnd) {
  const Video video = newVideo(clip);
  EXPECT_TRUE(near(shown(), kBlack));
  wait(50);
  ASSERT_THAT(heard, ElementsAre(Phase::loaded));
  EXPECT_TRUE(video.isLoaded());
  EXPECT_NEAR(video.duration(), 2, 0.05);
  EXPECT_TRUE(near(shown(), videoColors[0]));
  EXPECT_EQ(platform().videos().openDecoders(), 0);

  video.play();
  wait(1300);
  EXPECT_TRUE(near(shown(), videoColors[1]));
  EXPECT_TRUE(speaker().isPlaying("clip.mp4"));
  EXPECT_NEAR(video.currentTime(), 1.3, 0.02);
  EXPECT_EQ(platform().videos().openDecoders(), 1);

  wait(800);
  EXPECT_THAT(heard, ElementsAre(Phase::loaded, Phase::started, Phase::ended));
  EXPECT_FALSE(video.isPlaying());
  EXPECT_FALSE(speaker().isPlaying());
  EXPECT_TRUE(near(shown(), videoColors[1]));
  EXPECT_EQ(platform().videos().openDecoders(), 0);

  // Played again after its end, it starts over.
  video.play();
  wait(100);
  EXPECT_TRUE(near(shown(), videoColors[0]));
}

TEST_F(VideoTest, PausesAndSeeksKeepTheirPlaceAndShowThePictureThere) {
  const Video video = newVideo(clip);
  video.play();  // before the load: it waits for it
  wait(500);
  video.pause();
  wait(1000);
  EXPECT_NEAR(video.currentTime(), 0.5, 0.05);
  EXPECT_FALSE(speaker().isPlaying());
  EXPECT_TRUE(near(shown(), videoColors[0]));

  video.seekTo(1.5);
  wait(50);
  EXPECT_TRUE(near(shown(), videoColors[1]));
  EXPECT_EQ(platform().videos().openDecoders(), 0);

  video.play();
  wait(300);
  EXPECT_NEAR(video.currentTime(), 1.8, 0.05);
  video.seekTo(0.2);
  wait(100);
  EXPECT_TRUE(near(shown(), videoColors[0]));
  EXPECT_THAT(heard, ElementsAre(Phase::loaded, Phase::started, Phase::paused, Phase::started));
}

TEST_F(VideoTest, APauseBeforeTheLoadStillLetsItLoadAndPlayLater) {
  const Video video = newVideo(clip);
  video.play();
  video.pause();
  wait(50);
  EXPECT_TRUE(video.isLoaded());
  EXPECT_TRUE(near(shown(), videoColors[0]));
  EXPECT_EQ(platform().videos().openDecoders(), 0);
  video.play();
  wait(300);
  EXPECT_TRUE(speaker().isPlaying("clip.mp4"));
  EXPECT_THAT(heard, ElementsAre(Phase::loaded, Phase::started));
}

TEST_F(VideoTest, ALoopingVideoStartsOverWithoutEnding) {
  const Video video = newVideo(clip, true);
  video.play();
  wait(2300);
  EXPECT_TRUE(near(shown(), videoColors[0]));
  EXPECT_TRUE(video.isPlaying());
  wait(1000);
  EXPECT_TRUE(near(shown(), videoColors[1]));
  EXPECT_TRUE(speaker().isPlaying("clip.mp4"));
  EXPECT_THAT(heard, ElementsAre(Phase::loaded, Phase::started));
}

TEST_F(VideoTest, AnAddressIsFetchedOnceAndWhatCannotPlayFails) {
  http().serve("/clips/a.mp4", videoMp4(1));
  const Video fetched = newVideo("https://media.test/clips/a.mp4");
  settle();
  EXPECT_TRUE(fetched.isLoaded());
  const Video again = newVideo("https://media.test/clips/a.mp4", false, {320, 700});
  settle();
  EXPECT_TRUE(again.isLoaded());
  EXPECT_EQ(http().count("/clips/a.mp4"), 1);

  http().fail("/clips/b.mp4");
  newVideo("http://media.test/clips/b.mp4");
  newVideo(fileOutside("broken.mp4", "not a video"));
  newVideo(fileOutside("sound.m4a", toneM4a(1)));
  newVideo("/nowhere/missing.mp4");
  newVideo("file:///etc/passwd");
  heard.clear();
  settle();
  EXPECT_EQ(std::ranges::count(heard, Phase::failed), 5);
  EXPECT_EQ(platform().videos().openDecoders(), 0);
}

TEST_F(VideoTest, ManyVideosShareTwoDecodersAndARemovedOneFreesItsOwn) {
  std::vector<Video> videos;
  for (int i = 0; i < 6; ++i) videos.push_back(newVideo(clip, false, {320, 100.0 + 150 * i}));
  EXPECT_LE(platform().videos().openDecoders(), Videos::kMaxDecoders);
  settle();
  EXPECT_EQ(std::ranges::count(heard, Phase::loaded), 6);
  EXPECT_EQ(platform().videos().openDecoders(), 0);

  for (const Video& video : videos) video.play();
  wait(100);
  EXPECT_EQ(platform().videos().openDecoders(), Videos::kMaxDecoders);
  EXPECT_EQ(std::ranges::count_if(videos, [](const Video& v) { return v.isPlaying(); }), 2);

  // The first to play goes; a waiting one takes its decoder.
  videos[0].removeSelf();
  wait(100);
  EXPECT_EQ(std::ranges::count_if(videos, [](const Video& v) { return v.isPlaying(); }), 2);
  EXPECT_TRUE(videos[2].isPlaying());
  for (const Video& video : videos) video.removeSelf();
  wait(100);
  EXPECT_EQ(platform().videos().openDecoders(), 0);
}

}  // namespace
}  // namespace vx::test

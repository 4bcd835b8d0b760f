// The video players and the video card.
#include <gmock/gmock.h>

#include "playback/media_card.h"
#include "playback/vxvideo.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

using namespace playback;
using testing::ElementsAre;
using Status = MediaCard::Status;

struct VideoCards : AppTest {
  explicit VideoCards(const TestOptions& options = {}) : AppTest(options) {
    signIn();
    http().serve("/clip.mp4", videoMp4(2));
    http().serve("/dub.wav", toneWav(1, 880));
    http().serve("/thumb.jpg", png({640, 640}));
  }

  Ref<MediaCard> card(std::string video = "https://server.test/clip.mp4", bool loop = true) {
    const PostRecord post{.mid = PostId(7),
                          .type = PostType::video,
                          .status = std::move(video),
                          .sub_status = "https://server.test/thumb.jpg"};
    auto made =
        newVideoCard(app(), post,
                     {.group = page,
                      .y = 100,
                      .tapAction = true,
                      .is_loop = loop,
                      .hundler = [this](const CardEvent& event) { heard.push_back(event.phase); }});
    made->show();
    settle();
    return made;
  }

  Group page = stage().newGroup();
  std::vector<CardEvent::Phase> heard;
};

using Phase = CardEvent::Phase;

TEST_F(VideoCards, ALoopingCardPlaysItsSoundAndStartsOverWithItsDubs) {
  const auto video = card();
  EXPECT_FALSE(shows("video cover"));
  video->addAudio({.url = "https://server.test/dub.wav"});
  video->prepare();
  settle();
  int taps = 0;
  app().runtime().addEventListener<ContentsCardTap>(
      lifetime(), [&](auto& tap) { taps += tap.type == "video_card"; });

  tap("video_card");
  wait(500);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(video->status(), Status::started);
  EXPECT_TRUE(speaker().isPlaying(".mp4"));
  EXPECT_TRUE(speaker().isPlaying("dub.wav"));
  EXPECT_FALSE(shows("icons/play.png"));

  // The end, then 700 ms, then the start again, which the dubbed voice hears too.
  wait(1600);
  EXPECT_EQ(video->status(), Status::prepared);
  EXPECT_TRUE(shows("icons/play.png"));
  wait(700);
  EXPECT_EQ(video->status(), Status::started);
  EXPECT_TRUE(speaker().isPlaying(".mp4"));
  EXPECT_TRUE(speaker().isPlaying("dub.wav"));
  EXPECT_EQ(speaker().timesPlayed("dub.wav"), 2);
  EXPECT_THAT(heard, ElementsAre(Phase::started, Phase::finished, Phase::started));
}

TEST_F(VideoCards, AStopSoonAfterTheEndKeepsTheLoopFromStartingAgain) {
  const auto video = card();
  video->play();
  wait(2100);
  video->stop();
  wait(1500);
  EXPECT_FALSE(speaker().isPlaying());
  EXPECT_EQ(video->status(), Status::prepared);
  EXPECT_THAT(heard, ElementsAre(Phase::started, Phase::finished));
}

TEST_F(VideoCards, PlaysCloseTogetherAreOneAndAResumePausesWhatPlays) {
  const auto video = card();
  video->play();
  wait(100);
  video->stop();
  video->play();  // within 300 ms of the last
  wait(100);
  EXPECT_FALSE(speaker().isPlaying());
  wait(300);
  video->play();
  wait(200);
  EXPECT_TRUE(speaker().isPlaying(".mp4"));

  resume();
  wait(100);
  EXPECT_FALSE(speaker().isPlaying());
  EXPECT_EQ(video->status(), Status::started);  // as the players were told nothing
  tap("video_card");
  wait(400);
  EXPECT_EQ(video->status(), Status::paused);
  EXPECT_FALSE(speaker().isPlaying());
  tap("video_card");
  wait(200);
  EXPECT_TRUE(speaker().isPlaying(".mp4"));
}

TEST_F(VideoCards, APostsVideoIsOnlyEverAnAddress) {
  fileOutside("clip.mp4", videoMp4(1));
  for (const std::string path : {"file:///etc/passwd", "local://clip.mp4", "clip.mp4", "/tmp/x"}) {
    const auto video = card(path);
    video->play();
    wait(500);
    EXPECT_FALSE(speaker().isPlaying()) << path;
    EXPECT_EQ(app().videos().openDecoders(), 0) << path;
    video->stop();
  }
  // The https address plays.
  card("https://server.test/clip.mp4")->play();
  wait(200);
  EXPECT_TRUE(speaker().isPlaying(".mp4"));
}

TEST_F(VideoCards, TheUsersOwnPickPlaysFromItsFile) {
  const std::string picked = fileOutside("picked.mp4", videoMp4(1));
  const auto player = get<Vxvideo>().newVideo(
      {.group = page, .path = "file://" + picked, .ownPick = true, .tapAction = [] {}});
  player->play();
  wait(300);
  EXPECT_EQ(player->getStatus(), VideoPlayer::Status::started);
  EXPECT_EQ(speaker().played().size(), 1u);
  EXPECT_THAT(speaker().played().front(), testing::HasSubstr("/video/"));
}

TEST_F(VideoCards, AVideoThatCannotPlaySaysSo) {
  http().serve("/broken.mp4", "not a video");
  card("https://server.test/broken.mp4")->play();
  settle();
  ASSERT_EQ(device().alerts.size(), 1u);
  EXPECT_EQ(device().alerts.front().title, "Error!");
  EXPECT_TRUE(shows("icons/play.png"));
}

struct SimulatorVideo : VideoCards {
  SimulatorVideo() : VideoCards({.platform = PlatformKind::simulator}) {}
};

TEST_F(SimulatorVideo, ShowsTheThumbnailAndOnlyTheSignOfLoading) {
  const auto video = card();
  video->play();
  wait(500);
  EXPECT_TRUE(get<Vxvideo>().simulator);
  EXPECT_FALSE(shows("icons/play.png"));
  EXPECT_FALSE(speaker().isPlaying());
  EXPECT_EQ(http().count("/clip.mp4"), 0);
  EXPECT_THAT(heard, ElementsAre());
}

TEST_F(VideoCards, ARemovedCardLeavesNothingPlaying) {
  const auto video = card();
  video->play();
  wait(300);
  page.removeChildren();
  wait(100);
  EXPECT_FALSE(speaker().isPlaying());
  EXPECT_EQ(app().videos().openDecoders(), 0);
  resume();
  wait(10);
}

}  // namespace
}  // namespace vx::test

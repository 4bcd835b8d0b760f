// The older recorders, which no screen shows, put on a page by hand.
#include "recording/older_mic.h"

#include "recording/contributor.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

using namespace recording;

constexpr auto kVoice = "/voice/upload.php";
constexpr auto kStatus = "/openspace/user_status.php";

struct OlderMic : AppTest {
  OlderMic() {
    signIn();
    app().userInfoData.recLimit = 5000;
    app().G.openspace_id = SpaceId(5);
    app().G.closespace_id = SpaceId(31);
    http().reply(kVoice, R"({"status":"OK","abs_url":"http://m/v.m4a","duration":2})");
    http().reply("/closespace/post.php", R"({"result":"success","tweet_id":9})");
    http().reply("/openspace/post.php", R"({"result":"success","tweet_id":9})");
    http().reply(kStatus, Reply::success());
    sayIntoMicrophone(toneM4a(10));
    bar.setting({.place = Place::closespace});
    bar.create(stage().sceneLayer().newGroup()).setPosition({0, app().H - 150});
  }

  Contributor bar{app()};
};

TEST_F(OlderMic, AHeldRecordingPostsIntoItsGroupWithTheSpacesId) {
  EXPECT_TRUE(shows("motionBtn.png"));
  hold("recordingBtn.png", 2000);
  settle();
  EXPECT_EQ(http().count(kVoice), 1);
  EXPECT_EQ(http().last("/closespace/post.php").field("sid"), "31");
  EXPECT_EQ(http().count(kStatus), 0);
}

TEST_F(OlderMic, ARecordingCountsItsSecondsAndEndsByItselfAtTheLimit) {
  std::vector<int> told;
  app().runtime().addEventListener<MicRecordingTimeEvent>(
      app().lifetime(), [&](const MicRecordingTimeEvent& event) {
        if (told.empty() || told.back() != event.duration) told.push_back(event.duration);
      });
  press("recordingBtn.png");
  wait(2500);
  EXPECT_TRUE(shows("/ 5s"));
  EXPECT_TRUE(shows("2"));
  wait(3500);
  EXPECT_EQ(told, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(bar.mic().isRecording());
  EXPECT_EQ(http().count(kVoice), 1);
  release();
  settle();
  EXPECT_EQ(http().count(kVoice), 1);
}

TEST_F(OlderMic, LettingGoOnCancelThrowsTheVoiceAwayAndTheRoomHearsWait) {
  bar.mic().settingPlace(Place::openspace);
  press("recordingBtn.png");
  wait(1500);
  EXPECT_EQ(http().last(kStatus).field("status"), "recording");
  moveBy(find("voice_filter_cancel.png").contentBounds().center() -
         find("recordingBtn.png").contentBounds().center());
  wait(100);
  EXPECT_EQ(bar.mic().selectedEffect, "cancel");
  release();
  settle();
  EXPECT_EQ(http().count(kVoice), 0);
  EXPECT_EQ(http().last(kStatus).field("status"), "wait");
}

TEST_F(OlderMic, TheTapRecorderDiscardsWhatItRecords) {
  MicForSong song(app());
  song.create(stage().sceneLayer().newGroup()).setPosition({300, 300});
  tap("recordingBtnForSong.png");
  tap("Recording_Start");
  wait(1500);
  EXPECT_TRUE(song.isRecording());
  tap("Recording_Stop");
  settle();
  EXPECT_FALSE(song.isRecording());
  EXPECT_FALSE(shows("Recording_Stop"));
  EXPECT_EQ(http().count(kVoice), 0);
}

TEST_F(OlderMic, TheTimelinesFlagGivesBothButtonsTheTimelinesPictures) {
  MicForSong song(app());
  MicForTalk talk(app());
  song.forTimeline = talk.forTimeline = true;
  song.create(stage().sceneLayer().newGroup()).setPosition({300, 300});
  talk.create(stage().sceneLayer().newGroup()).setPosition({300, 600});
  EXPECT_TRUE(shows("timeline/hold_mic.png"));
  EXPECT_TRUE(shows("timeline/touch_mic.png"));
}

}  // namespace
}  // namespace vx::test

// Two users in one open space, each on their own phone.
#include "core/library.h"
#include "openspace/room/room_scene.h"
#include "support/journey.h"

namespace vx::test {
namespace {

constexpr char kHead[] = "avatar/head.png";
constexpr char kBalloon[] = "recordingBalloon.png";
constexpr char kPlayingMark[] = "playingIconOnAvatar.png";
constexpr char kPlay[] = "avatarComment/playIcon.png";

struct Room : JourneyTest {
  void enter(Phone& phone, const std::string& page) {
    phone.openLink("voxiro://open?page=" + page + "&status=" + sid);
    phone.waitForScene(openspace::RoomScene::kName);
  }

  void expectSpeaksTo(Phone& speaker, Phone& listener) {
    speaker.sayIntoMicrophone(spokenWav(4));
    speaker.press("recordingBtn.png");
    listener.waitFor(kBalloon);
    wait(2000);
    speaker.release();

    // The voice plays by itself as it arrives, and again from its bubble.
    listener.waitFor(kPlayingMark);
    const Json newest = post(newAccount("Eve"), "/openspace/get_tweets_desc2.php", {{"sid", sid}});
    EXPECT_EQ(newest["tweets"].at(0)["user_id"].textOr(), speaker.uid());
    const std::string voice = core::basename(newest["tweets"].at(0)["status"].textOr());
    EXPECT_TRUE(listener.speaker().isPlaying(voice));
    listener.waitUntilGone(kPlayingMark);
    listener.tap(nth(listener.count(kPlay) - 1, kPlay));
    waitUntil([&] { return listener.speaker().timesPlayed(voice) == 2; });
    listener.waitUntilGone("avatarComment/stopIcon.png");

    // Clears the speaker's balloon, which stays up after a post.
    post(speaker, "/openspace/user_status.php", {{"sid", sid}, {"status", "wait"}});
    speaker.waitUntilGone(kBalloon);
    listener.waitUntilGone(kBalloon);
  }

  Phone& ann = newUser("Ann");
  Phone& ben = newUser("Ben");
  const std::string sid =
      post(ann, "/openspace/create.php", {{"title", "Tea"}, {"type", "3"}})["sid"].textOr();
};

TEST_F(Room, TwoUsersSeeEachOtherComeRecordAndGoAndHearEachOther) {
  enter(ann, "openspace");
  waitUntil([&] { return ann.count(kHead) == 1; });
  enter(ben, "openspcae");
  waitUntil([&] { return ann.count(kHead) == 2 && ben.count(kHead) == 2; });
  ann.waitFor("Ben");
  ben.waitFor("Ann");

  expectSpeaksTo(ann, ben);
  expectSpeaksTo(ben, ann);

  ben.tap("backBtn.png");
  ben.waitForScene("home");
  waitUntil([&] { return ann.count(kHead) == 1; });
  enter(ben, "tweet");
  waitUntil([&] { return ben.count(kHead) == 2; });
  EXPECT_EQ(ben.count(kPlay), 2);
  ann.back();
  waitUntil([&] { return ben.count(kHead) == 1; });
}

}  // namespace
}  // namespace vx::test

// Two users in one open space, each on their own phone.
#include "core/library.h"
#include "openspace/room/room_scene.h"
#include "support/journey_posts.h"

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
    EXPECT_EQ(newest()["user_id"].textOr(), speaker.uid());
    const std::string voice = core::basename(newest()["status"].textOr());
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

  Json newest() {
    return post(eve, "/openspace/get_tweets_desc2.php", {{"sid", sid}})["tweets"].at(0);
  }

  const Account eve = newAccount("Eve");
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

TEST_F(Room, AUserLikesReportsAndAnswersACommentAndDeletesTheAnswer) {
  const std::string comment =
      post(eve, "/openspace/post.php",
           {{"sid", sid}, {"type", "0"}, {"status", uploadVoice(*this, eve, 1)}})["tweet_id"]
          .textOr();
  enter(ann, "openspace");
  ann.waitFor("style-cafe-room.png");
  ann.tap("favoriteIcon.png");
  ann.waitFor("favoritedIcon.png");
  EXPECT_EQ(newest()["favorite_count"].intOr(), 1);
  ann.waitUntilGone("toast");

  ann.tap("avatarComment/detail.png");
  ann.tap("ReportInappropriate_3");
  ann.tap("ReportSpamAccount");
  settle();
  ann.type("Too loud");
  ann.tap("Done");
  ann.waitFor("ReportedInappropriate");
  ann.waitUntilGone("ReportedInappropriate");
  settle();
  ann.tap("Cancel");
  settle();

  ann.tap("replyIcon.png");
  settle();
  ann.device().pick(ann.fileOutside("photo.png", png({800, 600})));
  ann.tap("Images/stampBtn.png");
  settle();
  ann.tap("ver3_stampArea/pictureBtn.png");
  ann.tap("ChooseFromAlbum");
  ann.tap("AddSound");
  ann.waitUntilGone("AddSound");
  ann.hold("recordingBtn.png", 2000);
  ann.waitFor("reply/playBtn.png");
  EXPECT_EQ(newest()["type"].intOr(), 3);
  EXPECT_EQ(newest()["reply_to"].textOr(), comment);
  wait(3000);

  ann.tap("Images/menuIcon.png");
  ann.tap("DeleteVoice");
  settle();
  EXPECT_EQ(newest()["tweet_id"].textOr(), comment);
}

TEST_F(Room, AUserLooksAtAnothersPageAndComesBackToTheRoom) {
  enter(ben, "openspace");
  enter(ann, "openspace");
  waitUntil([&] { return ann.count(kHead) == 2 && ben.count(kHead) == 2; });
  ann.tap("Ben");
  ann.tap("@" + ben.alias());
  waitUntil([&] { return ben.count(kHead) == 1; });
  settle();
  ann.back();
  ann.waitForScene(openspace::RoomScene::kName);
  waitUntil([&] { return ann.count(kHead) == 2 && ben.count(kHead) == 2; });
  ann.tap("backBtn.png");
  ann.waitForScene("home");
}

}  // namespace
}  // namespace vx::test

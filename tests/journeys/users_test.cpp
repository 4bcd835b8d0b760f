#include "support/journey.h"

namespace vx::test {
namespace {

TEST_F(JourneyTest, AUserIsFollowedReportedAndBlockedFromTheirPage) {
  const Account ben = newAccount("Ben");
  Phone& ann = newUser("Ann");
  const auto bensFollowers = [&] {
    settle();
    return post(ben, "/friendships/followers.php", {{"target_uid", ben.uid()}})["followers"]
        .intOr();
  };
  const auto visitBen = [&] {
    ann.openLink("voxiro://open?page=userpageCreate&status=" + ben.uid());
    ann.waitFor("@" + ben.alias());
    settle();
  };

  visitBen();
  ann.tap("userpageFollowBtn.png");
  EXPECT_EQ(bensFollowers(), 1);
  ann.tap("follower_page");
  ann.waitFor("@" + ann.alias());
  ann.back();
  settle();
  EXPECT_TRUE(ann.shows("userpageFollowedBtn.png"));

  ann.tap("userpageMenuBtn.png");
  for (const char* outcome : {"ReportedInappropriate", "already_reported"}) {
    ann.tap("Report");
    ann.tap("ReportSpamAccount");
    settle();
    ann.type("Too many jokes & puns");
    ann.tap("Done");
    ann.waitFor(outcome);
    ann.waitUntilGone(outcome);
  }
  ann.tap("Block");
  EXPECT_EQ(bensFollowers(), 0);

  ann.restart();
  ann.waitForScene("home");
  settle();
  visitBen();
  ann.tap("userpageBlockBtn.png");
  ann.tap("Unblock");
  ann.waitUntilGone("toast");
  ann.tap("userpageFollowBtn.png");
  EXPECT_EQ(bensFollowers(), 1);
  ann.back();
  ann.waitForScene("home");
}

TEST_F(JourneyTest, APictureOnAUserPageIsAnsweredByVoice) {
  constexpr auto kUserWithPictures = "5";
  Phone& ann = newUser("Ann");
  const auto newest = [&](const char* path, const std::string& uid) {
    return post(ann, path, {{"target_uid", uid}})["tweets"].at(0);
  };
  const std::string picture =
      newest("/timeline/get_pictures.php", kUserWithPictures)["mid"].textOr("?");
  ann.openLink(std::string("voxiro://open?page=userpageCreate&status=") + kUserWithPictures);
  ann.waitFor("@sample_yui");
  settle();
  ann.scrollTo("AllPhotos");
  settle();
  ann.tap("strip picture");
  settle();
  ann.tap({68, 1096});
  ann.waitFor("textVoiceBtn.png");
  settle();
  ann.hold({90, 1050}, 2000);
  waitUntil([&] {
    return newest("/timeline/user_timeline.php", ann.uid())["reply_to"].textOr() == picture;
  });
  ann.waitUntilGone("textVoiceBtn.png");
}

}  // namespace
}  // namespace vx::test

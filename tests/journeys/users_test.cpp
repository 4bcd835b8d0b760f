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
  };

  visitBen();
  ann.tap("userpageFollowBtn.png");
  EXPECT_EQ(bensFollowers(), 1);
  ann.tap("follower_page");
  ann.waitFor("@" + ann.alias());
  ann.back();
  ann.waitFor("userpageFollowedBtn.png");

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

}  // namespace
}  // namespace vx::test

#include "contracts/users.h"
#include "support/journey.h"
#include "support/journey_posts.h"

namespace vx::test {
namespace {

constexpr auto kMenu = "timeline/menueicon.png";

void recordAndPost(Phone& phone, const std::string& comment) {
  phone.tap("recButton");
  phone.tap("Recording_Start");
  phone.wait(2500);
  phone.tap("Recording_Stop");
  phone.tap("EnterComment");
  phone.type(comment);
  phone.back();
  phone.settle();
  phone.tap("Post");
  phone.wait(3000);
  // A day's first post brings a popup, and every post the share sheet.
  for (int i = 0; i < 2; ++i) {
    phone.back();
    phone.settle();
  }
}

TEST_F(JourneyTest, AUserListensPostsTagsRepliesLikesAndDeletes) {
  Phone& ann = newUser("Ann");
  const auto feed = [&] { return post(ann, "/timeline/home_timeline.php")["tweets"]; };
  const Json newest = feed().at(0);
  const auto fileOf = [](const Json& post) {
    const std::string url = post["status"].textOr();
    return url.substr(url.rfind('/') + 1);
  };

  ann.tap("HomeTabTimeline");
  waitUntil([&] { return ann.speaker().isPlaying(fileOf(newest)); });
  ann.waitUntilGone("ShowingPopularPosts");
  ann.drag({320, 900}, {0, -700});
  const std::string second = fileOf(feed().at(1));
  waitUntil([&] { return ann.speaker().isPlaying(second); });
  EXPECT_EQ(ann.speaker().sounding(), 1);
  ann.drag({320, 200}, {0, 700});

  ann.tap(nth(0, "timeline/goodicon.png"));
  ann.wait(1500);  // for the toast
  ann.tap(nth(0, "timeline/commenticon.png"));
  ann.waitForScene("Controller.timelineReply");
  ann.type("Nice to hear you!");
  ann.submit();
  ann.waitFor("Nice to hear you!");
  ann.tap("back");
  ann.waitForScene("home");
  settle();
  EXPECT_TRUE(feed().at(0)["favorited"].truthy());
  EXPECT_EQ(feed().at(0)["reply_count"].intOr(), newest["reply_count"].intOr() + 1);

  recordAndPost(ann, "My first voice");
  EXPECT_LT(ann.find("My first voice").contentBounds().y, 250);
  const std::string own = fileOf(feed().at(0));
  waitUntil([&] { return ann.speaker().isPlaying(own); });
  ann.tap(nth(0, "audio_card"));
  waitUntil([&] { return !ann.speaker().isPlaying(); });
  settle();
  ann.tap(nth(0, "audio_card"));
  waitUntil([&] { return ann.speaker().isPlaying(own); });

  ann.tap(nth(0, kMenu));
  ann.tap("タグ付け");
  settle();
  ann.type("debut");
  ann.tap("RegisterTag");
  ann.tap("close");
  settle();
  EXPECT_TRUE(ann.shows("debut"));
  EXPECT_EQ(feed().at(0)["tags"].at(0)["title"].textOr(), "debut");

  ann.tap(nth(0, kMenu));
  ann.tap("DeleteVoice");
  settle();
  EXPECT_FALSE(ann.shows("My first voice"));
  EXPECT_LT(ann.find(newest["comment"].textOr()).contentBounds().y, 250);
  EXPECT_EQ(feed().at(0)["mid"], newest["mid"]);
}

TEST_F(JourneyTest, APostIsReportedFromItsCardAndAnsweredFromItsPicture) {
  const Account ben = newAccount("Ben");
  const Json picture = post(ben, "/timeline/update.php",
                            {{"type", "2"}, {"status", uploadSamplePicture(*this, ben)}});
  Phone& ann = newUser("Ann");
  const auto report = [&](const char* outcome) {
    ann.tap("ReportInappropriate_3");
    ann.tap("ReportSpamAccount");
    settle();
    ann.type("Not a voice");
    ann.tap("Done");
    ann.waitFor(outcome);
    ann.waitUntilGone(outcome);
    settle();
  };
  ann.tap("HomeTabTimeline");
  wait(2000);  // for the toast
  ann.tap(nth(0, kMenu));
  report("ReportedInappropriate");

  ann.get<contracts::Users>().openUserPage(ben.profile["uid"].id<UserId>());
  ann.tap("strip picture");
  ann.tap("menuBtnBg.png");
  report("already_reported");
  ann.tap("ShareVoice");
  ann.waitFor("LINE");
  settle();
  ann.back();
  settle();
  ann.tap("svReplyBtn.png");
  ann.waitFor("replyBox");
  settle();
  ann.hold("recButton", 2500);  // a user page's button records while it is held
  wait(3000);
  EXPECT_FALSE(ann.shows("replyBox"));
  const Json answer = post(ann, "/timeline/home_timeline.php")["tweets"].at(0);
  EXPECT_EQ(answer["reply_to"].intOr(), picture["tweet_id"].intOr());
}

}  // namespace
}  // namespace vx::test

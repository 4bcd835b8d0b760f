#include "contracts/users.h"
#include "support/groups.h"
#include "support/journey_posts.h"
#include "support/media.h"

namespace vx::test {
namespace {

struct Groups : JourneyTest {
  // Says something by the record button, and waits until `listener` has heard all of it.
  void talk(Phone& speaker, Phone& listener) {
    speaker.sayIntoMicrophone(spokenWav(3));
    speaker.press("recButton");
    listener.waitFor("bubbleOnloginUser.png");
    wait(2000);
    speaker.release();
    waitUntil([&] { return listener.speaker().isPlaying(".m4a"); });
    listener.waitFor("autoPlayStopBtn.png");
    listener.waitUntilGone("autoPlayStopBtn.png");
    speaker.waitUntilGone("autoPlayStopBtn.png");
    EXPECT_FALSE(speaker.shows("Loading_2"));
  }

  Phone& ann = newUser("Ann");
  Phone& ben = newUser("Ben");
};

TEST_F(Groups, TwoMembersHearEachOther) {
  const std::string sid = newGroup(*this, ann, {ben}, "Campers");
  for (Phone* phone : {&ann, &ben}) phone->openLink(groupLink(sid));
  waitUntil([&] { return ann.count("presentUser") == 2 && ben.count("presentUser") == 2; });
  EXPECT_TRUE(ben.shows("Campers"));

  talk(ann, ben);
  ann.waitUntilGone("bubbleOnloginUser.png");
  talk(ben, ann);
  for (Phone* phone : {&ann, &ben}) {
    EXPECT_EQ(phone->count("posterIcon"), 2);
    EXPECT_EQ(phone->speaker().timesPlayed(".m4a"), 2);
  }

  ben.tap("back");
  ben.waitForScene("home");
  waitUntil([&] { return ann.count("presentUser") - ann.count("absent") == 1; });
}

TEST_F(Groups, APictureIsViewedAnsweredByVoiceAndDeleted) {
  const std::string sid = newGroup(*this, ann, {ben});
  const auto posts = [&] {
    return post(ann, "/closespace/get_tweets_desc.php", {{"sid", sid}})["tweets"];
  };
  const Json picture =
      post(ben, "/closespace/post.php",
           {{"sid", sid}, {"type", "2"}, {"status", uploadSamplePicture(*this, ben)}});
  for (Phone* phone : {&ann, &ben}) phone->openLink(groupLink(sid));

  // A reply that was called off leaves the next post a plain one.
  ann.tap("icon/reply.png");
  ann.tap("Cancel");
  ann.waitUntilGone("replyBox");
  talk(ann, ben);
  EXPECT_EQ(posts().at(0)["reply_to"].intOr(), 0);

  ann.tap("picture");
  ann.waitFor("largePicture");
  ann.tap("svReplyBtn.png");
  ann.waitUntilGone("largePicture");
  EXPECT_TRUE(ann.shows("replyBox"));
  talk(ann, ben);
  EXPECT_FALSE(ann.shows("replyBox"));
  EXPECT_EQ(posts().at(0)["reply_to"].intOr(), picture["tweet_id"].intOr());
  ann.tap("hiddenConversationBtn.png");
  waitUntil([&] { return ann.count("picture") == 2; });

  ben.tap("picture");
  settle();  // until the viewer has faded in over the page's own menu button
  ben.tap("menuBtnBg.png");
  ben.tap("DeleteVoice");
  settle();
  EXPECT_FALSE(ben.shows("largePicture"));
  EXPECT_FALSE(ben.shows("picture"));
  EXPECT_EQ(posts().size(), 2);
  ben.back();
  ben.waitForScene("home");
}

TEST_F(Groups, ADirectMessageStartsFromTheUserPageOnceBothFollow) {
  follow(*this, ann, ben);
  ann.get<contracts::Users>().openUserPage(ben.app().userInfoData.id);
  ann.tap("userpageMsgBtn.png");
  ann.waitFor("MessageNeedsFollow_1");
  ann.waitUntilGone("MessageNeedsFollow_1");

  follow(*this, ben, ann);
  ann.files().deleteDocument(ann.uid() + "/tutorial.txt", Dir::documents);
  ann.tap("userpageMsgBtn.png");
  ann.waitForScene("closeSpaceTweet");
  ann.waitFor("tutorialMessage");
  settle();
  ann.back();
  ann.waitUntilGone("tutorialMessage");
  EXPECT_TRUE(ann.shows("Ben"));

  ben.openLink(groupLink(ann.app().G.closespace_id.text()));
  ben.waitFor("Ann");
  settle();
  talk(ann, ben);
}

}  // namespace
}  // namespace vx::test

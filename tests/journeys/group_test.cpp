#include "contracts/users.h"
#include "support/groups.h"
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

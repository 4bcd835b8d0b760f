#include "support/journey.h"

namespace vx::test {
namespace {

struct Sharing : JourneyTest {
  bool serverKnows(const char* connection) {
    return post(ann, "/users/customer_info.php")["profile"][connection].truthy();
  }
  void answerTwitter(const char* answer) {
    ann.tap("twitterConnectBtn.jpg");
    settle();
    ann.webView().click(answer);
    settle();
  }

  Phone& ann = newUser("Ann");
};

TEST_F(Sharing, ConnectsTwitterAndSharesAPostWithin118Characters) {
  ann.tap("icon/timeline.png");
  wait(3000);  // a newcomer is greeted by a toast, which takes all touches
  ann.tap(nth(0, "timeline/shareicon.jpg"));
  ann.waitFor(containing("/share/voice.php?mid="));  // the post's own page

  answerTwitter("Deny");
  EXPECT_FALSE(serverKnows("connect_twitter"));
  answerTwitter("Allow");
  EXPECT_TRUE(serverKnows("connect_twitter"));

  ann.tap("shareText");
  settle();
  ann.type(std::string(119, 'a'));
  ann.back();
  settle();
  ann.tap("twitterSharePostBtn.jpg");
  EXPECT_TRUE(ann.shows("NumberOfCharactersIsOver"));

  ann.tap("shareText");
  settle();
  ann.type(std::string(118, 'a'));
  ann.tap("Done");
  settle();
  ann.tap("twitterSharePostBtn.jpg");
  ann.waitFor("res_Shared");  // which shows only once the server has recorded the share
  ann.waitUntilGone("shareSheet");

  ann.restart();
  settle();
  EXPECT_TRUE(ann.app().userInfoData.connectTwitter);
}

TEST_F(Sharing, TheSharePagePaysItsPresentOnce) {
  const int points = ann.app().userInfoData.point;
  ann.openLink("voxiro://open?page=advertisePage");
  ann.waitFor("Tell your friends!");
  for (const char* toast : {"res_YouGotPresent", "AlreadyGet"}) {
    ann.tap("linePostBtn.jpg");
    ann.waitFor(toast);
    ann.waitUntilGone("toast");
    EXPECT_EQ(ann.app().userInfoData.point, points + 50);
  }
  EXPECT_NE(server().get(ann.device().openedUrls.at(0)).html.find("Ann"), std::string::npos);
  ann.back();
  ann.waitForScene("home");
}

}  // namespace
}  // namespace vx::test

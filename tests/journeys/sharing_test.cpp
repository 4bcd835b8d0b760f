#include "support/fake_views.h"
#include "support/journey.h"
#include "support/screen.h"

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

// The link sheet of another user's page holds the address of that user's web page, in a box whose
// text can be selected and copied, and the address opens the page.
TEST_F(Sharing, TheUserLinkSheetHoldsALinkToTheUsersPage) {
  const Account ben = newAccount("Ben");
  ann.openLink("voxiro://open?page=userpageCreate&status=" + ben.uid());
  ann.waitFor("@" + ben.alias());
  settle();
  ann.tap("avatar");
  ann.tap("UserUrl");
  ann.waitFor("userLinkSheet");
  ann.waitFor(containing("/users/page.php?uid=" + ben.uid()));
  std::shared_ptr<FakeTextField> box;
  for (const Sight& sight : sightsOn(ann.stage())) {
    if (sight.field && sight.text.find("/users/page.php") != std::string::npos) box = sight.field;
  }
  ASSERT_TRUE(box) << "the link is in a native box, whose text the system lets the user copy";
  EXPECT_TRUE(box->multiLine);
  const WebPage page = server().get(box->text());
  EXPECT_EQ(page.status, 200);
  EXPECT_NE(page.html.find("@" + ben.alias()), std::string::npos) << page.html;
  ann.tap("close");
  ann.waitUntilGone("userLinkSheet");
}

}  // namespace
}  // namespace vx::test

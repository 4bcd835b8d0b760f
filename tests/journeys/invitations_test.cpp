#include "support/journey.h"

namespace vx::test {
namespace {

struct Invitations : JourneyTest {
  Phone& ann = newUser("Ann");
};

TEST_F(Invitations, TheCodeIsSharedAndASignUpWithItIsCounted) {
  const std::string code = post(ann, "/users/customer_info.php")["profile"]["invite_code"].textOr();
  ASSERT_FALSE(code.empty());
  ann.openLink("voxiro://open?page=invitePage");
  ann.waitFor("Friends who joined with your code: 0");
  settle();
  EXPECT_TRUE(ann.shows(code));

  ann.tap("twInviteBtn.jpg");
  settle();
  ann.webView().click("Allow");
  settle();
  ann.waitFor(containing("invite code " + code));
  ann.tap("PostTweet");
  ann.waitFor("res_Shared");  // once the server has recorded the tweet
  ann.waitUntilGone("toast");

  const Json ben =
      post("/account/create.php", {{"username", "Ben"}, {"language", "en"}, {"invite_code", code}});
  ASSERT_EQ(ben["result"].textOr(), "success");
  ann.back();
  ann.waitForScene("home");
  ann.openLink("voxiro://open?page=sharePage");
  ann.waitFor("Friends who joined with your code: 1");
}

TEST_F(Invitations, TheOfficialAccountIsFollowedFromTheLeftMenu) {
  ann.tap("leftMenuBtn.png");
  settle();
  ann.scrollTo("OfficialTweets");
  settle();
  ann.tap("OfficialTweets");
  ann.waitFor("followTwitterAccountBtn.png");
  ann.tap("followTwitterAccountBtn.png");
  settle();
  ann.webView().click("Allow");
  settle();
  ann.tap("followTwitterAccountBtn.png");
  ann.waitFor("res_Followed");
  ann.back();
  settle();
  EXPECT_FALSE(ann.shows("followTwitterAccountBtn.png"));
}

}  // namespace
}  // namespace vx::test

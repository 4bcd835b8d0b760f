#include <algorithm>

#include "account/first_run.h"
#include "account/guest_popup.h"
#include "account/login_page.h"
#include "account/tutorial.h"
#include "core/library.h"
#include "core/scene_library.h"
#include "core/vxanalysis.h"
#include "core/vxnetwork.h"
#include "support/test_app.h"
#include "ui/loading.h"

namespace vx::test {
namespace {

struct Accounts : AppTest {
  void serverSays(const Reply& reply) {
    http().replyOnce("/any.php", reply);
    get<core::Vxnetwork>().request(lifetime(), {.url = "/any.php"});
    settle();
  }
};

TEST_F(Accounts, ABadNameOrAReplyWithoutASessionKeepsTheForm) {
  start();
  tap("account_GetStarted");
  settle();
  for (const auto& [name, error] : {std::pair<std::string, const char*>{" ", "account_NameMissing"},
                                    {std::string(31, 'a'), "account_NameTooLong"}}) {
    type(name);
    submit();
    EXPECT_TRUE(shows(error));
  }
  type("Ann");
  submit();
  submit();
  ASSERT_EQ(http().count("/account/create.php"), 1);
  http().last("/account/create.php").reply(R"({"result":"success","profile":{"uid":3}})");
  EXPECT_TRUE(shows("account_Failed"));
  EXPECT_FALSE(files().checkDocument("guestUserInfo.txt"));
}

TEST_F(Accounts, ANewAccountFollowsThePopularAccountsThatItKeepsChosen) {
  createAccountOnFirstRun(*this);
  tap("Skip");
  http()
      .last("/friendships/recommend.php")
      .reply(R"({"users":[{"uid":7,"username":"Ed"},{"uid":8,"username":"Flo"}]})");
  const SentRequest& all = http().last("/friendships/create.php");
  EXPECT_EQ(all.field("uid"), "7,8");
  EXPECT_EQ(all.field("token"), "t3");
  tap("Flo");
  tap("UnFollow");
  EXPECT_EQ(http().last("/friendships/destroy.php").field("uid"), "8");

  settle();  // the menu goes
  tap("Next");
  waitForScene("home");
  for (int i = 0; i < 10; ++i) get<core::Vxanalysis>().event({.name = "later"});
  const std::vector<Json> events =
      Json::parse(core::url_decode(http().last("/event/post.php").field("data"))).items();
  const auto chosen = std::ranges::find_if(
      events, [](const Json& event) { return event["event_name"].textOr() == "A011"; });
  ASSERT_NE(chosen, events.end());
  EXPECT_EQ((*chosen)["status1"].textOr(), "1");
}

TEST_F(Accounts, AForcedLogoutLeavesNothing) {
  startSignedIn();
  files().writeText("deal/abc.json", "{}");
  account::openLoginPage(app());
  ui::loadingModal(app());
  serverSays(R"({"forced_logout":true})");

  EXPECT_EQ(scene(), "firstEdit");
  EXPECT_EQ(stage().overlay().numChildren(), 0);
  EXPECT_EQ(stage().sceneLayer().numChildren(), 1);
  EXPECT_EQ(get<core::BackLibrary>().check(), 0);
  EXPECT_TRUE(get<core::SceneLibrary>().sceneTable.empty());
  EXPECT_TRUE(files().checkDocument("deal/abc.json")) << "the journal waits for its user";
  EXPECT_FALSE(files().checkDocument("guestUserInfo.txt"));
}

TEST_F(Accounts, AnInvalidTokenBlocksUntilTheUserLogsInAgain) {
  signIn();
  serverSays(Reply::failure("invalid token"));
  serverSays(Reply::failure("invalid token"));
  back();
  back();
  settle();
  EXPECT_EQ(count("account_ExpiredTitle"), 1);
  tap("account_LogInAgain");
  waitForScene("firstEdit");
  EXPECT_FALSE(app().userInfoData.signedIn());
}

TEST_F(Accounts, LogoutIsRefusedUntilThePasswordIsKnownToBeThere) {
  signIn();
  http().replyOnce("/account/check_pass.php", Reply::failure());
  http().reply("/account/check_pass.php", R"({"result":"success","registered":false})");
  account::openLoginPage(app());
  tap("TryAgain");
  typeInto("account_NewPassword", "secret1");
  typeInto("account_PasswordAgain", "secret2");
  tap("account_Register");
  EXPECT_TRUE(shows("account_PasswordsDiffer"));
  tap("account_LogOut");
  waitFor("account_LogOutRefused1");
  EXPECT_EQ(http().count("/account/register_pass.php"), 0);
}

TEST_F(Accounts, AGuestMayDeclineOrGoToTheFirstRunWithoutLosingTheSession) {
  storeSession(testProfile({}));
  signIn(Json::object({{"status", "0"}}));
  int declined = 0;
  account::guestPopup(app(), [&] { ++declined; });
  tap("account_NotNow");
  settle();
  EXPECT_EQ(declined, 1);
  account::guestPopup(app());
  tap("account_GuestRegister");
  waitForScene("firstEdit");
  EXPECT_TRUE(files().checkDocument("guestUserInfo.txt"));
}

TEST_F(Accounts, ACoachMarkShowsOnceAndNeverOverAnother) {
  signIn();
  files().writeText("1/tutorial.txt", "damaged");
  auto& tutorial = get<account::Tutorial>();
  tutorial.tag();
  tutorial.message();
  settle();
  EXPECT_TRUE(shows("tutorialTagText"));
  EXPECT_FALSE(shows("tutorialMessageText"));
  back();
  tutorial.tag();
  tutorial.message();
  settle();
  EXPECT_FALSE(shows("tutorialTagText"));
  EXPECT_TRUE(shows("tutorialMessageText"));
}

TEST_F(Accounts, HomesCoachMarkWaitsForAPageOverHomeToClose) {
  const Json profile = testProfile({});
  storeSession(profile);
  files().writeText("1/tutorial.txt", R"({"practice":"1"})");  // a new account
  http().reply("/users/customer_info.php",
               Json::object({{"result", "success"}, {"profile", profile}}));
  start("voxiro://open?page=editProfile");
  settle();
  waitFor("アカウント登録・ログアウト");
  wait(2000);
  const auto markShown = [this] { return shows("tutorialTweetText") || shows("tutorialTalkText"); };
  EXPECT_FALSE(markShown());
  tap("アカウント登録・ログアウト");  // the editor's own, and no mark in the way
  settle();
  EXPECT_TRUE(shows(containing("account_UserId")));
  EXPECT_FALSE(markShown());
  back();  // the login page
  settle();
  EXPECT_FALSE(markShown());
  back();  // the editor
  settle();
  EXPECT_FALSE(shows("アカウント登録・ログアウト"));
  EXPECT_TRUE(markShown());
}

TEST_F(Accounts, TheMainTutorialKeepsItsStageBesideTheCoachMarks) {
  signIn();
  files().writeText("1/tutorial.txt", R"({"tutorial":"1","talk":"1"})");
  const auto state = [this] {
    return Json::parse(files().readText("1/tutorial.txt").value_or(""));
  };
  auto& tutorial = get<account::Tutorial>();
  tutorial.setInfo();
  EXPECT_EQ(app().userInfoData.mainTutorial, 1);
  EXPECT_EQ(state()["tweet"].textOr(), "0");
  EXPECT_EQ(state()["talk"].textOr(), "1");

  tutorial.create2();
  tap("tutorial/tuto_main2.png");
  waitForScene("Controller.avatarFashionEdit");
  EXPECT_FALSE(shows("tutorial/tuto_main2.png"));
  EXPECT_EQ(state()["tutorial"].intOr(), 2);

  tutorial.create3();
  EXPECT_EQ(app().userInfoData.mainTutorial, 3);
  EXPECT_EQ(state()["tutorial"].intOr(), 3);
  tutorial.editAccount();
  tutorial.tag();
  settle();
  EXPECT_FALSE(shows("tutorialAccountText"));
  EXPECT_TRUE(shows("tutorialTagText"));
}

}  // namespace
}  // namespace vx::test

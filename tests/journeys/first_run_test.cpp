#include "account/login_page.h"
#include "support/journey.h"

namespace vx::test {
namespace {

TEST_F(JourneyTest, FromTheFirstRunThroughARestartALogoutAndALogin) {
  Phone& phone = newPhone();
  phone.start();
  phone.tap("account_GetStarted");
  phone.type("Ann & あん");
  phone.tap("Next");
  phone.tap("genre_music");
  phone.tap("Done");
  phone.waitFor("SelectAllOff");
  phone.tap("Next");
  phone.waitForScene("home");
  phone.tap("Skip");

  phone.restart();
  phone.waitForScene("home");
  settle();
  const UserInfoData user = phone.app().userInfoData;
  EXPECT_EQ(user.username, "Ann & あん");
  const Json interests =
      post("/account/get_category.php", {{"uid", user.id.text()}, {"token", user.token}});
  EXPECT_TRUE(interests["category"]["music"].truthy());

  account::openLoginPage(phone.app());
  phone.typeInto("account_NewPassword", "open sesame+%");
  phone.typeInto("account_PasswordAgain", "open sesame+%");
  phone.tap("account_Register");
  phone.waitFor("account_Registered");
  phone.tap("account_LogOut");
  settle();
  phone.tap("account_LogOut");
  phone.waitForScene("firstEdit");

  phone.tap("account_LogIn");
  phone.typeInto("account_UserId", user.alias);
  phone.typeInto("account_Password", "wrong");
  phone.submit();
  phone.waitFor("account_LogInWrong");
  phone.type("open sesame+%");
  phone.submit();
  phone.waitForScene("home");
  EXPECT_EQ(phone.app().userInfoData.id, user.id);
}

TEST_F(JourneyTest, AStoppedServerBringsThePopupAndTheFirstRunGoesOnAfterIt) {
  Phone& phone = newPhone();
  phone.start();
  server().stop();
  phone.tap("account_GetStarted");
  phone.type("Ann");
  phone.tap("Next");
  phone.waitFor("ConnectionError");
  server().start();
  phone.tap("Refresh");
  settle();
  phone.tap("Next");
  phone.tap("Skip");
  phone.tap("Next");
  phone.waitForScene("home");
  phone.tap("Skip");
  settle();
  EXPECT_FALSE(phone.shows("tutorialPracticeTitle"));
}

}  // namespace
}  // namespace vx::test

#include "support/journey.h"

namespace vx::test {
namespace {

void openAccountPage(Phone& phone) {
  phone.tap("leftMenuBtn.png");
  phone.settle();
  phone.scrollTo("Help");
  phone.settle();
  phone.tap("Settings");
  phone.tap("RegisterAndLogOut");
}

void registerAndLogOut(Phone& phone) {
  openAccountPage(phone);
  phone.typeInto("account_NewPassword", "open sesame");
  phone.typeInto("account_PasswordAgain", "open sesame");
  phone.tap("account_Register");
  phone.waitFor("account_Registered");
  phone.tap("account_LogOut");
  phone.settle();
  phone.tap("account_LogOut");
  phone.waitForScene("firstEdit");
}

TEST_F(JourneyTest, AFollowBringsABannerAndANoticeThatTheNextAccountDoesNotSee) {
  Phone& ann = newUser("Ann");
  Phone& ben = newUser("Ben");
  const Json voice =
      post(ben, "/voice/tts.php",
           {{"userId", ben.uid()}, {"text", "Hello"}, {"voice", "male"}, {"lang", "en"}});
  const Json mid = post(ben, "/timeline/update.php",
                        {{"type", "0"}, {"status", voice["abs_url"].textOr()}})["tweet_id"];

  ann.openLink("voxiro://open?page=singleComment&status=" + mid.textOr());
  ann.waitFor("Ben");
  settle();
  ann.tap({57, 183});  // his icon on the card
  ann.tap("@" + ben.alias());
  settle();
  ann.tap("userpageFollowBtn.png");

  ben.tap("Ann followed you");
  ben.waitForScene("lib.userpageCreate");
  ben.waitFor("@" + ann.alias());
  settle();
  ben.back();
  settle();
  // A pull brings the notice ahead of the drawer's own refresh.
  ben.tap("rightMenuBtn.png");
  ben.settle();
  ben.drag({400, 400}, {0, 300});
  ben.tap("newsFollowIcon.png");
  EXPECT_TRUE(ben.shows("Ann followed you."));
  ann.waitFor("Ben followed you");
  ben.back();
  settle();

  // Ann logs in on Ben's phone, and finds her own notices there.
  ann.waitUntilGone("banner");
  ann.openLink("voxiro://open?page=home");
  settle();
  registerAndLogOut(ann);
  registerAndLogOut(ben);
  ben.tap("account_LogIn");
  ben.typeInto("account_UserId", ann.alias());
  ben.typeInto("account_Password", "open sesame");
  ben.submit();
  ben.tap("OK");  // she meets the coach marks on this phone
  ben.waitFor("notice badge");
  settle();
  ben.tap("rightMenuBtn.png");
  ben.waitFor("Ben followed you.");
  EXPECT_FALSE(ben.shows(containing("Ann followed")));
  ben.tap("rightMenuBtn.png");
  settle();
  ben.tap("leftMenuBtn.png");
  settle();
  ben.tap("OK");
  ben.waitFor("@" + ann.alias());
  EXPECT_FALSE(ben.shows("@" + ben.alias()));

  // With the poller running and the menu's avatar put away, home is still.
  settle();
  ben.back();
  wait(3000);
  ben.stage().painted();
  wait(8000);
  EXPECT_FALSE(ben.stage().needsPaint());
}

}  // namespace
}  // namespace vx::test

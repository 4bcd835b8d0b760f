// The first run and the account page, and the popups that can come up over any screen.
#include "contracts/account.h"

#include "account/guest_popup.h"
#include "account/login_page.h"
#include "account/tutorial.h"
#include "contracts/ui.h"
#include "tour/tour.h"
#include "ui/loading.h"
#include "ui/response_popup.h"

namespace vx::test {
namespace {

TEST_P(Tour, FirstRun) {
  Phone& phone = newPhone();
  phone.start();
  shot("first-run");
  phone.tap("account_LogIn");
  phone.tap("account_LogIn");
  shot("first-run-login");
  phone.back();
  settle();
  phone.tap("account_GetStarted");
  phone.type(say("はなこ", "Hannah"));
  shot("first-run-name");
  phone.tap("Next");
  phone.tap("genre_music");
  phone.tap("genre_conversation");
  shot("first-run-interests");
  phone.tap("Done");
  phone.waitFor("SelectAllOff");
  shot("first-run-popular");
  phone.tap("Next");
  phone.waitFor("tutorialPracticeTitle");
  shot("tutorial-practice", 1500);
  // Let go over the fan's cancel icon.
  phone.press("recButton");
  phone.wait(2000);
  phone.moveBy(phone.find("Images/recIcon/voice_filter_cancel.png").contentBounds().center() -
               phone.find("recButton").contentBounds().center());
  phone.release();
  phone.waitFor("tutorialFailedTitle");
  shot("tutorial-failed");
  phone.tap("TryAgain");
  settle();
  phone.hold("recButton", 2000);
  phone.waitFor("tutorialPostedTitle");
  shot("tutorial-posted", 1500);
  phone.tap("OK");
  phone.waitUntilGone("tutorialPostedTitle");
  shot("first-run-home", 1500);
}

TEST_P(Tour, AccountPage) {
  Phone& phone = newUser(say("はなこ", "Hannah"));
  account::openLoginPage(phone.app());
  shot("account");
  phone.tap("account_LogOut");
  shot("account-logout-refused");
  phone.waitUntilGone("toast");
  phone.typeInto("account_NewPassword", "open sesame");
  phone.typeInto("account_PasswordAgain", "open sesame");
  phone.tap("account_Register");
  shot("account-registered");
  phone.tap("account_LogOut");
  shot("account-logout");
}

TEST_P(Tour, Popups) {
  Phone& phone = newUser(say("はなこ", "Hannah"));
  App& app = phone.app();
  const auto shotAndBack = [&](const char* name) {
    shot(name, 900);
    phone.back();
    settle();
  };
  phone.files().deleteDocument(app.userInfoData.file("tutorial.txt"));
  app.get<account::Tutorial>().talk();
  shotAndBack("coach-mark");
  app.get<contracts::Ui>().showConnectionError();
  shotAndBack("connection-error");
  app.get<contracts::Account>().showFrozenNotice();
  shotAndBack("account-frozen");
  app.userInfoData.status = "0";
  account::guestPopup(app);
  shotAndBack("guest-popup");

  ui::toast(app, ui::Toast::revoiced);
  shot("toast");
  settle();
  ui::loadingModal(app);
  shot("loading");
  ui::removeLoadingModal(app);
  app.get<contracts::Account>().blockInvalidToken();
  shot("invalid-token");
}

TEST_P(Tour, MainTutorial) {
  Phone& phone = newUser(say("はなこ", "Hannah"));
  // The step comes over home to a user who has just left the face editor.
  fromHome(phone);
  phone.app().get<account::Tutorial>().create2();
  shot("tutorial-fashion", 900);
}

}  // namespace
}  // namespace vx::test

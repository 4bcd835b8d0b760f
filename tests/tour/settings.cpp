// The settings hub and its pages, the profile editor, the help page and the people to follow.
#include "core/scene_library.h"
#include "notifications/settings/placeholder_pages.h"
#include "support/media.h"
#include "tour/tour.h"

namespace vx::test {
namespace {

void openHub(Phone& phone) {
  phone.tap("leftMenuBtn.png");
  phone.wait(1000);
  phone.scrollTo("Settings");
  phone.tap("Settings");
  phone.waitForScene("leftMenu_lib.settingManagePage");
}

void pickPhoto(Phone& phone, const char* row, Size size) {
  phone.tap(row);
  phone.tap("ChooseFromAlbum");
  phone.wait(500);
  phone.device().pick(phone.fileOutside("photo.jpg", photo(size)));
  phone.wait(1000);
}

TEST_P(Tour, SettingsHub) {
  Phone& phone = newUser(say("あん", "Ann"));
  openHub(phone);
  shot("settings-hub");
  phone.tap("SnsSettings");
  shot("settings-social");
  phone.back();
  settle();
  phone.tap("NotificationsSettings");
  phone.waitFor("NotificationsOn");
  shot("settings-push");
  phone.tap("TimelineNotification");
  shot("settings-push-group-off");
  phone.tap("NotificationsOn");
  shot("settings-push-off");
  phone.tap("NotificationsOff");
  phone.tap("TimelineNotification");
  phone.back();
  settle();
  phone.tap("MicrophoneSettings");
  shot("settings-microphone");
  phone.back();
  settle();
  phone.get<core::SceneLibrary>().gotoScene("leftMenu_lib.genreSettingPage");
  shot("settings-interests", 1500);
  phone.back();
}

TEST_P(Tour, AccountSettings) {
  Phone& phone = newUser(say("あん", "Ann"));
  openHub(phone);
  phone.tap("AccountSettings");
  shot("account-settings", 1500);
  phone.tap(phone.app().userInfoData.username);
  shot("account-name");
  phone.type(say("あんちゃん", "Annie"));
  phone.tap("Done");
  settle();
  phone.tap("Bio");
  phone.type(say("お風呂で歌うのが好きです。", "I sing in the shower."));
  shot("account-bio");
  phone.tap("Done");
  settle();
  pickPhoto(phone, "BadgePhoto", {600, 600});
  pickPhoto(phone, "HeaderPhoto", {1200, 700});
  phone.tap("BadgePhoto");
  shot("account-picture-sheet");
  phone.back();
  settle();
  shot("account-settings-edited", 1500);
  phone.tap("Save");
  phone.waitUntilGone("BadgePhoto");
  phone.restart();
  phone.waitForScene("home");
  settle();
  phone.tap("leftMenuBtn.png");
  shot("left-menu-edited", 2000);
  if (phone.app().osAndroid()) {
    phone.tap("avatar");
    phone.tap("Description");
    shot("own-profile", 1500);
    phone.back();
  }
}

TEST_P(Tour, Help) {
  Phone& phone = newUser(say("あん", "Ann"));
  phone.tap("leftMenuBtn.png");
  phone.wait(1000);
  phone.scrollTo("Help");
  phone.tap("Help");
  // Home's portal has a banner that is a web page too.
  FakeWebView& page = phone.webView("/feedback/");
  shot("help");
  const WebPage sent = server().postPage("/feedback/feedback.php",
                                         {{"uid", phone.uid()},
                                          {"token", phone.token()},
                                          {"message", say("歌をもっと！", "More songs!")}});
  page.navigate(sent.location);
  shot("help-thanks");
  phone.tap({320, 1000});
  phone.waitForScene("home");
}

TEST_P(Tour, PeopleToFollow) {
  Phone& phone = newUser(say("あん", "Ann"));
  fromHome(phone);
  phone.get<core::SceneLibrary>().gotoScene("leftMenu_lib.userSearchPage");
  shot("user-search", 2000);
  phone.tap("Trending");
  shot("user-search-trending", 1500);
  phone.tap(nth(0, "ViewAll"));
  shot("trend-users", 1500);
  phone.tap(nth(0, "followOffBtn.png"));
  shot("trend-users-followed");
}

TEST_P(Tour, TimelineBackground) {
  Phone& phone = newUser(say("あん", "Ann"));
  fromHome(phone);
  phone.get<core::SceneLibrary>().gotoScene("leftMenu_lib.timelineSettingPage");
  shot("timeline-settings", 1000);
  phone.tap("BackgroundSettings");
  shot("timeline-background-menu");
  phone.tap("ChooseFromAlbum");
  phone.wait(300);
  phone.device().pick(phone.fileOutside("photo.jpg", photo({900, 1400})));
  shot("timeline-cropper", 1000);
  phone.drag({320, 700}, {0, -200});
  phone.tap("Crop_2");
  shot("timeline-cropped", 700);
  phone.wait(2000);
}

TEST_P(Tour, PlaceholderSettings) {
  Phone& phone = newUser(say("あん", "Ann"));
  staged = true;
  notifications::slideAccontSetting(phone.app());
  shot("placeholder-account-sheet");
  phone.back();
  notifications::settingPage(phone.app());
  shot("placeholder-settings");
  phone.back();
}

}  // namespace
}  // namespace vx::test

#include <gmock/gmock.h>

#include "core/library.h"
#include "core/scene_library.h"
#include "support/journey.h"
#include "support/journey_posts.h"
#include "support/media.h"

namespace vx::test {
namespace {

struct Settings : JourneyTest {
  explicit Settings(JourneyOptions options = {}) : JourneyTest(std::move(options)) {}

  void openHub(Phone& phone) {
    phone.tap("leftMenuBtn.png");
    settle();
    phone.scrollTo("Settings");
    phone.tap("Settings");
    phone.waitForScene("leftMenu_lib.settingManagePage");
    settle();
  }

  void pickPicture(Phone& phone, const char* row, Color color) {
    phone.tap(row);
    phone.tap("ChooseFromAlbum");
    settle();
    phone.device().pick(phone.fileOutside("photo.png", png({800, 600}, color)));
    settle();
  }

  Json profileOf(const Account& viewer, const Account& user) {
    return post(viewer, "/users/show.php",
                {{"my_uid", viewer.uid()}, {"uid", user.uid()}})["profile"];
  }

  Phone& ann = newUser("Ann");
};

TEST_F(Settings, AProfileEditedInTheHubShowsToAnotherUser) {
  Phone& ben = newUser("Ben");
  post(ann, "/timeline/update.php",
       {{"type", "0"},
        {"status", uploadVoice(*this, ann, 1)},
        {"tags", "newlook"},
        {"comment", "Before the new look"}});
  const std::string oldHeader = profileOf(ben, ann)["userbackground_url"].textOr();
  openHub(ann);
  ann.tap("AccountSettings");
  settle();
  ann.tap("Ann");
  settle();
  ann.type("Annie");
  ann.tap("Done");
  settle();
  ann.tap("Bio");
  settle();
  ann.type("I sing in the shower");
  ann.tap("Done");
  settle();
  pickPicture(ann, "BadgePhoto", {230, 120, 60});
  pickPicture(ann, "HeaderPhoto", {60, 120, 230});
  ann.tap("Save");
  ann.waitUntilGone("BadgePhoto");

  const Json profile = profileOf(ben, ann);
  EXPECT_EQ(profile["username"].textOr(), "Annie");
  EXPECT_EQ(profile["profile"].textOr(), "I sing in the shower");
  EXPECT_TRUE(profile["badge_url"].exists());
  EXPECT_NE(profile["userbackground_url"].textOr(), oldHeader);

  // The new pictures, as both users see them: the badge and the header on the page, the header
  // under the card of an older post, and both at the top of the own left menu.
  const std::string badge = core::basename(profile["badge_url"].textOr());
  const std::string header = core::basename(profile["userbackground_url"].textOr());
  const auto seesTheNewPictures = [&](Phone& phone) {
    phone.openLink("voxiro://open?page=userpageCreate&status=" + ann.uid());
    phone.waitFor("Annie");
    phone.waitFor(badge);
    phone.waitFor(header);
    phone.openLink("voxiro://open?page=tag&status=newlook");
    phone.waitFor("Before the new look");
    phone.waitFor(header);
  };
  seesTheNewPictures(ben);

  ann.back();
  settle();
  ann.back();
  ann.waitForScene("home");
  ann.waitUntilGone("toast");  // which takes no touches meanwhile
  ann.tap("leftMenuBtn.png");
  settle();
  ann.drag({250, 300}, {0, 800});  // the menu is as it was left, at the settings row
  settle();
  ann.waitFor(badge);
  ann.waitFor(header);
  ann.tap("leftMenuBtn.png");
  settle();
  seesTheNewPictures(ann);
  ann.back();
  settle();
  ann.back();
  ann.waitForScene("home");
  ann.restart();
  ann.waitForScene("home");
  settle();
  EXPECT_EQ(ann.app().userInfoData.badge_url, profile["badge_url"].textOr());
  EXPECT_EQ(ann.app().userInfoData.username, "Annie");
}

struct RefusingServer : Settings {
  RefusingServer() : Settings({.serverOptions = {"--profile-faults", "fail"}}) {}
};

TEST_F(RefusingServer, ARefusedSaveLeavesTheProfileAsItWasAndTheOverlayOpen) {
  openHub(ann);
  ann.tap("AccountSettings");
  settle();
  pickPicture(ann, "BadgePhoto", {230, 120, 60});
  ann.tap("Ann");
  settle();
  ann.type("Annie");
  ann.tap("Done");
  settle();
  ann.tap("Save");
  ann.waitFor("ProfileNotSaved");
  EXPECT_TRUE(ann.shows("BadgePhoto"));
  EXPECT_EQ(ann.app().userInfoData.username, "Ann");
  EXPECT_EQ(profileOf(ann, ann)["username"].textOr(), "Ann");
  EXPECT_FALSE(ann.files().readText(ann.uid() + "/userIconUrl.txt"));
}

TEST_F(Settings, TheOwnProfileCardOpensFromTheLeftMenu) {
  ann.tap("leftMenuBtn.png");
  settle();
  ann.tap("avatar");
  ann.tap("Description");
  ann.waitFor("Profile");
  EXPECT_TRUE(ann.shows("@" + ann.alias()));
  settle();
  ann.back();
  ann.waitUntilGone("Profile");
}

TEST_F(Settings, PushFlagsAreKeptOnTheServerAcrossARestart) {
  openHub(ann);
  ann.tap("NotificationsSettings");
  ann.waitFor("NotificationsOn");
  ann.scrollTo("FollowNotification");
  ann.tap("FollowNotification");
  settle();
  EXPECT_EQ(post(ann, "/push/get_setting.php")["follow"].textOr(), "0");
  ann.back();
  settle();
  ann.restart();
  ann.waitForScene("home");
  settle();
  openHub(ann);
  ann.tap("NotificationsSettings");
  ann.waitFor("NotificationsOn");
  ann.tap("NotificationsOn");
  settle();
  EXPECT_TRUE(ann.shows("NotificationsOff"));
  ann.back();
  settle();
  const Json flags = post(ann, "/push/get_setting.php");
  EXPECT_EQ(flags["notification"].textOr(), "0");
  EXPECT_EQ(flags["follow"].textOr(), "0");
}

TEST_F(Settings, TheMicrophoneModeAndTheInterestsAreChosen) {
  openHub(ann);
  ann.tap("MicrophoneSettings");
  ann.waitFor("ForSong");
  ann.tap("ForSong");
  ann.back();
  settle();
  EXPECT_EQ(ann.files().readText(ann.uid() + "/recordSetting.txt"), "2");

  // Only a server's layout opens the interests.
  ann.app().get<core::SceneLibrary>().gotoScene("leftMenu_lib.genreSettingPage");
  settle();
  ann.tap("genre_music");
  ann.back();
  settle();
  EXPECT_EQ(post(ann, "/account/get_category.php")["category"]["music"].intOr(), 1);
}

TEST_F(Settings, TwitterIsConnectedAndDisconnected) {
  openHub(ann);
  ann.tap("SnsSettings");
  ann.waitFor("twitterOff.png");
  ann.tap("twitterOff.png");
  settle();
  ann.webView().click("Allow");
  settle();
  ann.waitFor("twitterOn.png");
  EXPECT_TRUE(post(ann, "/users/customer_info.php")["profile"]["connect_twitter"].truthy());
  ann.tap("twitterOn.png");
  ann.waitFor("twitterOff.png");
  EXPECT_FALSE(post(ann, "/users/customer_info.php")["profile"]["connect_twitter"].truthy());
}

TEST_F(Settings, FeedbackIsSentAndThanked) {
  ann.tap("leftMenuBtn.png");
  settle();
  ann.scrollTo("Help");
  ann.tap("Help");
  // Home's portal has a banner that is a web page too.
  FakeWebView& page = ann.webView("/feedback/");
  EXPECT_NE(page.html.find("<textarea"), std::string::npos);
  const std::string form = "/feedback/feedback.php";
  const WebPage sent = server().postPage(
      form, {{"uid", ann.uid()}, {"token", ann.token()}, {"message", "More songs!"}});
  EXPECT_THAT(sent.location, testing::EndsWith("?save=1"));
  page.navigate(sent.location);
  ann.waitFor("InquiryPopupText-1");
  ann.tap({320, 1000});
  ann.waitForScene("home");
}

TEST_F(Settings, TrendUsersAreBrowsedAndFollowed) {
  ann.app().get<core::SceneLibrary>().gotoScene("leftMenu_lib.userSearchPage");
  settle();
  ann.tap("Trending");
  settle();
  ann.tap(nth(0, "ViewAll"));
  ann.waitForScene("leftMenu_lib.trendUser");
  settle();
  ann.tap(nth(0, "followOffBtn.png"));
  settle();
  EXPECT_EQ(post(ann, "/friendships/following.php", {{"target_uid", ann.uid()}})["users"].size(),
            1U);
  ann.back();
  ann.waitForScene("leftMenu_lib.userSearchPage");
}

}  // namespace
}  // namespace vx::test

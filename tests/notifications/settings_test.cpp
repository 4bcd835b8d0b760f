#include <gmock/gmock.h>

#include "core/scene_library.h"
#include "notifications/settings/inquiry_page.h"
#include "notifications/settings/push_setting_page.h"
#include "notifications/settings/settings_pages.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

using namespace notifications;

constexpr auto kGetSetting = "/push/get_setting.php";
constexpr auto kSetSetting = "/push/setting.php";
constexpr auto kSettingFile = "1/pushSetting.txt";

struct Start : Scene {};

struct Settings : AppTest {
  explicit Settings(const std::string& language = "en") : AppTest({.language = language}) {
    signIn(Json::object({{"connect_twitter", true}}));
    scenes().add("start", [] { return std::make_unique<Start>(); });
    open("start");
    get<core::SceneLibrary>().saveScene({"start"});
  }

  void go(const char* scene) {
    get<core::SceneLibrary>().gotoScene(scene);
    wait(1000);
  }
};

TEST_F(Settings, EveryRowOfTheHubOpensItsPageAndBackReturnsToTheHub) {
  go(kSettingManagePage);
  struct Row {
    const char* key;
    const char* scene;  // the scene it opens, or none for a sheet over the hub
    const char* shown;  // what the page or sheet shows
  };
  const std::vector<Row> rows{{"SnsSettings", kSocialSettingPage, "Connected_2"},
                              {"NotificationsSettings", kPushSettingPage, "NotificationsSettings"},
                              {"MicrophoneSettings", kRecordSettingPage, "MicrophoneSettings"},
                              {"AccountSettings", nullptr, "BadgePhoto"},
                              {"avatarFaceEdit", "Controller.avatarFaceEdit", nullptr},
                              {"avatarFashionEdit", "Controller.avatarFashionEdit", nullptr},
                              {"RegisterAndLogOut", nullptr, "account_Account"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    scrollTo(row.key);
    tap(row.key);
    wait(1000);
    EXPECT_FALSE(shows("res_PageNotFound"));
    EXPECT_EQ(scene(), row.scene ? row.scene : kSettingManagePage);
    if (row.shown) {
      EXPECT_TRUE(shows(row.shown));
    }
    back();
    wait(1000);
    EXPECT_EQ(scene(), kSettingManagePage);
    EXPECT_TRUE(shows("Settings"));
  }
  back();
  wait(1000);
  EXPECT_EQ(scene(), "start");
}

TEST_F(Settings, AFaceChangedTooRecentlyIsRefusedWithAToast) {
  signIn(Json::object({{"face_edit", true}}));
  go(kSettingManagePage);
  tap("avatarFaceEdit");
  wait(300);
  EXPECT_TRUE(shows("FaceEditTooSoon"));
  EXPECT_EQ(scene(), kSettingManagePage);
}

TEST_F(Settings, ADisconnectedAccountShowsSoOnlyOnceTheServerHasAgreed) {
  go(kSocialSettingPage);
  EXPECT_TRUE(shows("Connected_2"));
  tap("twitterOn.png");
  SentRequest& disconnect = http().last("/account/disconnect_sns.php");
  EXPECT_EQ(disconnect.field("type"), "twitter");
  EXPECT_TRUE(shows("twitterOn.png"));
  disconnect.reply(Reply::success());
  wait(1200);
  EXPECT_TRUE(shows("twitterOff.png"));
  EXPECT_EQ(count("Connect"), 2);
}

TEST_F(Settings, TheInterestsAreSavedOnLeavingOnlyOnceTheyHaveCome) {
  go(kGenreSettingPage);
  back();
  wait(1000);
  EXPECT_EQ(http().count("/account/update_category.php"), 0);

  go(kGenreSettingPage);
  http()
      .last("/account/get_category.php")
      .reply(Json::object({{"category", Json::object({{"music", 1}, {"book", 0}})}}));
  back();
  wait(0);
  SentRequest& saved = http().last("/account/update_category.php");
  EXPECT_EQ(saved.field("music"), "1");
  EXPECT_EQ(saved.field("book"), "0");
}

// The flags of the server, but with the master switch and the timeline group off.
Json serverFlags(bool master = true) {
  return Json::object({{"result", "success"},
                       {"notification", master ? "1" : "0"},
                       {"late_night", "0"},
                       {"timeline", "0"},
                       {"openspace_tag", "0"}});
}

TEST_F(Settings, WithoutTheFileThePageWaitsForTheServerAndSavesNothingBefore) {
  go(kPushSettingPage);
  EXPECT_FALSE(shows("NotificationsOn"));
  back();
  wait(1000);
  EXPECT_EQ(http().count(kSetSetting), 0);

  files().writeText(kSettingFile, "not json");
  go(kPushSettingPage);
  http().last(kGetSetting).reply(serverFlags());
  wait(100);
  EXPECT_TRUE(shows("NotificationsOn"));
  EXPECT_EQ(Json::parse(*files().readText(kSettingFile))["timeline"].textOr(), "0");
  back();
  wait(0);
  const SentRequest& save = http().last(kSetSetting);
  EXPECT_EQ(save.field("timeline"), "0");
  EXPECT_EQ(save.field("timeline_reply"), "1");
  EXPECT_FALSE(save.has("openspace_tag"));
  EXPECT_FALSE(save.has("closespace_favorite"));
}

TEST_F(Settings, AGroupHeadOffClosesUpTheGroupsAndTheMasterCoversThemAll) {
  files().writeText(kSettingFile, serverFlags().dump());
  go(kPushSettingPage);
  EXPECT_FALSE(shows("ReVoicedNotification"));
  const double closed = find("SpaceNotification").contentBounds().y;
  // The next group follows right under a closed head, and under the last member of an open one.
  EXPECT_NEAR(closed - find("TimelineNotification").contentBounds().y, 70, 1);
  tap("TimelineNotification");
  wait(300);
  EXPECT_TRUE(shows("ReVoicedNotification"));
  // The two comment rows are shown as they stand in every language; the others are keys.
  EXPECT_TRUE(shows("コメント通知"));
  EXPECT_TRUE(shows("コメント返信通知"));
  EXPECT_NEAR(find("SpaceNotification").contentBounds().y - closed, 4 * 70, 1);
  EXPECT_EQ(http().last(kSetSetting).field("timeline"), "1");

  tap("NotificationsOn");
  wait(300);
  EXPECT_TRUE(shows("NotificationsOff"));
  EXPECT_FALSE(shows("SpaceNotification"));
  tap("NotificationsOff");
  wait(300);
  EXPECT_TRUE(shows("SpaceNotification"));
  EXPECT_TRUE(shows("ReVoicedNotification"));
}

TEST_F(Settings, OnlyTheAnswerToTheNewestSaveIsKept) {
  files().writeText(kSettingFile, serverFlags().dump());
  go(kPushSettingPage);
  http().stall(kSetSetting);
  scrollTo("FollowNotification");
  tap("FollowNotification");
  tap("FollowNotification");
  wait(0);
  const std::vector<SentRequest*> saves = http().pending(kSetSetting);
  ASSERT_EQ(saves.size(), 2U);
  saves[1]->reply(Json::object({{"notification", "1"}, {"follow", "1"}}));
  saves[0]->reply(Json::object({{"notification", "1"}, {"follow", "0"}}));
  EXPECT_EQ(Json::parse(*files().readText(kSettingFile))["follow"].textOr(), "1");
  back();
  wait(0);
  http().last(kSetSetting).reply(Json::object({{"result", "failure"}}));
  EXPECT_EQ(Json::parse(*files().readText(kSettingFile))["follow"].textOr(), "1");
}

TEST_F(Settings, TheHelpPageThanksForASentFormAndNeverLogsItsAddress) {
  go(kInquiryPage);
  back();
  wait(1500);
  EXPECT_EQ(scene(), "start");
  EXPECT_FALSE(views().openWebView());

  go(kInquiryPage);
  wait(500);
  FakeWebView& page = webView();
  EXPECT_THAT(page.asked.front(),
              testing::HasSubstr("/feedback/feedback.php?uid=1&token=test%2Dtoken"));
  page.navigate(app().config.urlBase + "/feedback/feedback.php?save=1");
  wait(500);
  EXPECT_TRUE(shows("InquiryPopupText-1"));
  EXPECT_FALSE(views().openWebView());
  tap({320, 1000});
  wait(1000);
  EXPECT_EQ(scene(), "start");
  for (const std::string& line : debugLines())
    EXPECT_THAT(line, testing::Not(testing::HasSubstr("test%2Dtoken")));
}

TEST_F(Settings, TheHelpLinkOpensTheHelpPage) {
  openLink("voxiro://open?page=helpPage");
  wait(1500);
  EXPECT_FALSE(shows("res_PageNotFound"));
  EXPECT_EQ(scene(), kInquiryPage);
  EXPECT_TRUE(shows("Help"));
  back();
  wait(1000);
  EXPECT_EQ(scene(), "home");
}

struct SettingsInJapanese : Settings {
  SettingsInJapanese() : Settings("ja") {}
};

// The microphone page's title stands 40 left of the middle in Japanese only; the help page's
// always stands 20 left of it.
TEST_F(SettingsInJapanese, TheTitlesStandWhereTheirPagesPutThem) {
  // The middle of the pair of icon and title.
  const auto middleOf = [this](const char* scene, const char* icon, const char* title) {
    go(scene);
    const double middle = (find(icon).contentBounds().x + find(title).contentBounds().right()) / 2;
    back();
    wait(1000);
    return middle;
  };
  const double japanese = middleOf(kRecordSettingPage, "recordSetting.png", "MicrophoneSettings");
  EXPECT_NEAR(middleOf(kInquiryPage, "helpIcon.png", "Help"), W / 2 - 20, 1);
  app().isLanguage = "en";
  EXPECT_NEAR(middleOf(kRecordSettingPage, "recordSetting.png", "MicrophoneSettings"), W / 2, 1);
  EXPECT_NEAR(japanese, W / 2 - 40, 1);
}

}  // namespace
}  // namespace vx::test

#include <gmock/gmock.h>

#include "core/scene_library.h"
#include "core/services.h"
#include "notifications/push/push_notification.h"
#include "notifications/settings/placeholder_pages.h"
#include "notifications/settings/timeline_setting_page.h"
#include "support/media.h"
#include "support/test_app.h"
#include "timeline/timeline.h"

namespace vx::test {
namespace {

using namespace notifications;

struct Start : Scene {};

struct TimelineSettings : AppTest {
  TimelineSettings() {
    signIn(Json::object({{"tweets_count", 7}, {"follow_count", 3}}));
    scenes().add("start", [] { return std::make_unique<Start>(); });
    open("start");
    get<core::SceneLibrary>().saveScene({"start"});
    get<core::SceneLibrary>().gotoScene(kTimelineSettingPage);
    wait(1000);
  }

  std::vector<std::string> backgrounds() {
    std::vector<std::string> names;
    for (const std::string& name : files().list("1")) {
      if (name.starts_with("timelineBg") && name.ends_with(".png")) names.push_back(name);
    }
    return names;
  }

  void cropPicture(Size size) {
    tap("BackgroundSettings");
    tap("ChooseFromAlbum");
    device().pick(fileOutside("photo.png", png(size)));
    wait(500);
  }
};

TEST_F(TimelineSettings, ACropSavesOnePictureAndReturnsToThePageBefore) {
  EXPECT_TRUE(shows("7"));
  EXPECT_TRUE(get<timeline::Timeline>().isReload);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    get<core::SceneLibrary>().gotoScene(kTimelineSettingPage);
    wait(1000);
    cropPicture({900, 300});
    tap("Crop_2");
    back();  // held while the crop runs
    wait(650);
    EXPECT_TRUE(shows("res_BackgroundWasChanged"));
    wait(1500);
    EXPECT_EQ(scene(), "start");
    EXPECT_EQ(backgrounds().size(), 1U);
    EXPECT_EQ(files().readText("1/timelineBg.txt"), app().userInfoData.timelineBg);
    EXPECT_EQ(get<core::BackLibrary>().check(), 0);
  }
}

TEST_F(TimelineSettings, ACancelKeepsEverythingAndTheResetForgetsThePicture) {
  cropPicture({300, 900});
  back();
  wait(500);
  EXPECT_EQ(scene(), kTimelineSettingPage);
  EXPECT_TRUE(backgrounds().empty());
  EXPECT_FALSE(shows("Crop_2"));

  tap("BackgroundSettings");
  EXPECT_FALSE(shows("Defaults_2"));
  back();
  wait(300);
  cropPicture({300, 900});
  tap("Crop_2");
  wait(3000);
  get<core::SceneLibrary>().gotoScene(kTimelineSettingPage);
  wait(1000);
  tap("BackgroundSettings");
  tap("Defaults_2");
  wait(300);
  EXPECT_TRUE(backgrounds().empty());
  EXPECT_FALSE(files().readText("1/timelineBg.txt"));
  EXPECT_EQ(app().userInfoData.timelineBg, "");
}

TEST_F(TimelineSettings, TheVoicesRowShowsTheSignedInUserWhoeverWasVisitedBefore) {
  app().G.target_uid = {UserId(9)};
  tap("Voices");
  wait(1000);
  EXPECT_EQ(http().last("/timeline/user_timeline.php").field("target_uid"), "1");
}

struct PushWrapper : AppTest {};

TEST_F(PushWrapper, TheChecksOfInitNameWhatIsMissing) {
  PushNotification push(app());
  const std::vector<std::pair<Json, std::string>> cases{
      {Json::object({{"google_product_number", "1"}}), "one_signal_application_key"},
      {Json::object({{"one_signal_application_key", "k"}}), "google_product_numberが設定"},
      {Json::object({{"one_signal_application_key", "k"}, {"google_product_number", 12}}),
       "文字列"},
  };
  for (const auto& [options, message] : cases) {
    try {
      push.init(options);
      ADD_FAILURE() << options.dump();
    } catch (const PushSetupError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(message));
    }
  }
  EXPECT_FALSE(push.is_initialized);
}

TEST_F(PushWrapper, RegisteringKeepsTheIdAndGivesTheDeviceTheServersTags) {
  signIn();
  PushNotification push(app());
  push.init(Json::object({{"one_signal_application_key", "key"}, {"google_product_number", "9"}}));
  auto& service = get<core::PushService>();
  service.sendTags({{"old", "1"}});
  files().writeText("info.json", R"({"id": "41"})");
  push.register_();
  SentRequest& sent = http().last("/notification/init.php");
  // The form's own token follows the one that the request frame puts first.
  EXPECT_EQ(sent.order,
            std::vector<std::string>({"token", "token", "uid", "platform", "language", "id"}));
  EXPECT_EQ(sent.field("id"), "41");
  sent.reply(Json::object({{"id", "42"}, {"tags", Json::object({{"language", "en"}})}}));
  wait(10);
  EXPECT_EQ(push.id, "42");
  EXPECT_EQ(Json::parse(*files().readText("info.json"))["id"].textOr(), "42");
  std::optional<core::PushTags> tags;
  service.getTags(lifetime(), [&](const core::PushTags& now) { tags = now; });
  wait(10);
  ASSERT_TRUE(tags);
  EXPECT_THAT(*tags, testing::ElementsAre(std::pair<std::string, std::string>{"language", "en"}));
}

TEST_F(PushWrapper, MessagesAreShownAsAlertsByWhatTheyCarry) {
  PushNotification push(app());
  push.onPushMessage({.message = "Hello"});
  push.onPushMessage({.message = "Sale", .additionalData = Json::object({{"discount", 1}})});
  push.onPushMessage({.additionalData = Json::object({{"actionSelected", "b1"}})});
  push.onPushMessage({.additionalData = Json::object({{"other", 1}})});
  ASSERT_EQ(device().alerts.size(), 3U);
  EXPECT_EQ(device().alerts[0].title, "OneSignal Message");
  EXPECT_EQ(device().alerts[1].title, "Discount!");
  EXPECT_EQ(device().alerts[2].message, "ButtonID:b1");
}

TEST_F(PushWrapper, ThePlaceholderSheetOnlyClosesOrOpensThePlaceholderPage) {
  slideAccontSetting(app());
  wait(400);
  const int entries = get<core::BackLibrary>().check();
  const double middle = app().H - (app().H / 2 + 100) / 2;
  tap({320, middle - 200});  // the profile button
  wait(400);
  EXPECT_LT(get<core::BackLibrary>().check(), entries);
  settingPage(app());
  wait(400);
  back();
  wait(400);
  EXPECT_EQ(get<core::BackLibrary>().check(), entries - 1);
}

}  // namespace
}  // namespace vx::test

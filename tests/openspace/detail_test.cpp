// The detail panel of an open space, over the live room, against a scripted server.
#include "contracts/notifications.h"
#include "core/back_library.h"
#include "core/scene_library.h"
#include "openspace/detail/os_detail.h"
#include "openspace/list/openspacelist_model.h"
#include "openspace/room/room_scene.h"
#include "support/test_app.h"

namespace vx::openspace {
namespace {

using test::Reply;

constexpr char kInfo[] = "/openspace/get_info.php";
constexpr char kDestroy[] = "/openspace/destroy.php";
constexpr char kPushOn[] = "/openspace/push_setting.php";
constexpr char kNotifyOff[] = "notifyIcon.png";
constexpr char kNotifyOn[] = "notifyOnIcon.png";
constexpr SpaceId kSid{7};

Json facts(int owner, const Json& more = {}) {
  Json record = Json::object({{"sid", 7},
                              {"title", "Night talk"},
                              {"detail", "Voices after dark"},
                              {"link", "http://server.test/s/7"},
                              {"pv_count", "12"},
                              {"comment_count", 3},
                              {"user_id", owner},
                              {"user_name", "Owner Name"},
                              {"user_alias", "owner"},
                              {"following", false},
                              {"is_notification", 0}});
  for (const auto& [key, value] : more.members()) record = record.with(key, value);
  return record;
}

struct Detail : test::AppTest {
  Detail() {
    signIn();
    for (const char* name : {"first", "second"}) {
      scenes().add(name, [] { return std::make_unique<Scene>(); });
      open(name);
      get<core::SceneLibrary>().enterPage(lifetime(), {name});
    }
    http().reply("/openspace/get_tweets_desc2.php", R"({"tweets": [], "max_id": ""})");
    http().stall("/openspace/polling.php");
  }

  // The room's facts arrive before the panel opens; the panel's own refresh is left waiting.
  void openPanel(const Json& record) {
    http().reply(kInfo, record.dump());
    enterRoom(app(), {.sid = kSid});
    settle();
    http().stall(kInfo);
    tap("detail");
    settle();
  }
};

TEST_F(Detail, ShowsTheSpaceAndOffersTheOwnerDeleteAndOthersFollowAndReport) {
  struct Case {
    int owner;
    bool own;
  };
  for (const Case& c : {Case{1, true}, Case{2, false}}) {
    SCOPED_TRACE(c.owner);
    openPanel(facts(c.owner));
    EXPECT_TRUE(shows("Night talk"));
    EXPECT_TRUE(shows("Voices after dark"));
    EXPECT_TRUE(shows("12"));
    EXPECT_TRUE(shows("@owner"));
    EXPECT_TRUE(shows("http://server.test/s/7"));
    EXPECT_EQ(shows("DeleteSpace"), c.own);
    EXPECT_EQ(shows("ReportInappropriate"), !c.own);
    EXPECT_EQ(shows("followOffBtn.png"), !c.own);
    back();
    settle();
    EXPECT_FALSE(shows("Night talk"));
    back();
    settle();
    EXPECT_EQ(scene(), "second");
  }
}

TEST_F(Detail, AnEmptyDescriptionOrOneOfLineEndsOnlyIsExplained) {
  for (const char* detail : {"", "\r\n\r\n"}) {
    openPanel(facts(2, Json::object({{"detail", detail}})));
    EXPECT_TRUE(shows("NoExplanatoryNoteAboutThisSpace"));
    back();
    back();
    settle();
  }
}

TEST_F(Detail, TheSwitchShowsOffUntilTheRefreshAndThenFollowsTheServer) {
  openPanel(facts(2, Json::object({{"is_notification", 1}})));
  EXPECT_TRUE(shows(kNotifyOff));
  EXPECT_FALSE(shows(kNotifyOn));
  http().last(kInfo).reply(facts(2).dump());
  settle();
  EXPECT_TRUE(shows(kNotifyOff));

  http().stall(kPushOn);
  tap(kNotifyOff);
  EXPECT_TRUE(shows("toast"));
  expectFieldOrder(http().last(kPushOn), {"token", "uid", "language", "sid"});
  http().last(kPushOn).reply(Reply::failure());
  settle();
  EXPECT_TRUE(shows(kNotifyOff));
  wait(2000);  // for the toast, which takes touches
  tap(kNotifyOff);
  http().last(kPushOn).reply(Reply::success());
  settle();
  EXPECT_TRUE(shows(kNotifyOn));
}

TEST_F(Detail, AMissingAliasIsLookedForUntilTheRefreshBringsIt) {
  openPanel(facts(2, Json::object({{"user_alias", ""}})));
  EXPECT_TRUE(shows("@"));
  wait(3000);
  http().last(kInfo).reply(facts(2, Json::object({{"user_alias", "late"}})).dump());
  wait(1200);
  EXPECT_TRUE(shows("@late"));
}

TEST_F(Detail, FollowingAsksNothingAndUnfollowingGoesThroughTheMenu) {
  http().reply("/friendships/create.php", Reply::success());
  http().reply("/friendships/destroy.php", Reply::success());
  openPanel(facts(2));
  tap("followOffBtn.png");
  settle();
  EXPECT_EQ(http().last("/friendships/create.php").field("uid"), "2");
  EXPECT_TRUE(shows("followOnBtn.png"));
  tap("followOnBtn.png");
  tap("UnFollow");
  settle();
  EXPECT_EQ(http().count("/friendships/destroy.php"), 1);
  EXPECT_TRUE(shows("followOffBtn.png"));
}

TEST_F(Detail, ARefusedDeleteStaysAndSaysSoAndOneThatWentThroughLeavesTheRoom) {
  openPanel(facts(1));
  const int entries = get<core::BackLibrary>().check();
  tap("DeleteSpace");
  tap("Cancel");
  wait(400);
  EXPECT_TRUE(shows("DoYouDeleteSpace")) << "the box goes over 500 ms";
  wait(200);
  EXPECT_FALSE(shows("DoYouDeleteSpace"));
  EXPECT_EQ(http().count(kDestroy), 0);

  tap("DeleteSpace");
  tap("Delete");
  EXPECT_FALSE(shows("DoYouDeleteSpace")) << "Delete hides it at once";
  expectFieldOrder(http().last(kDestroy), {"token", "uid", "language", "sid"});
  EXPECT_EQ(http().last(kDestroy).field("sid"), "7");
  EXPECT_TRUE(shows("loading"));
  http().last(kDestroy).reply(Reply::failure("not owner"));
  settle();
  EXPECT_FALSE(shows("loading"));
  EXPECT_TRUE(shows("Failed"));
  EXPECT_EQ(scene(), RoomScene::kName);
  EXPECT_EQ(get<core::BackLibrary>().check(), entries);

  get<OpenspacelistModel>().updateRequired = false;
  wait(2000);  // for the toast, which takes touches
  tap("DeleteSpace");
  tap("Delete");
  http().last(kDestroy).reply(Reply::success());
  settle();
  EXPECT_EQ(scene(), "second");
  EXPECT_FALSE(shows("loading"));
  EXPECT_TRUE(get<OpenspacelistModel>().updateRequired);
  EXPECT_EQ(get<core::BackLibrary>().check(), 2);
  EXPECT_FALSE(get<OsDetail>().isOpen());
}

TEST_F(Detail, APanelClosedBeforeTheDeleteAnswersTakesItsBoxAlongAndTheAnswerChangesNothing) {
  openPanel(facts(1));
  tap("DeleteSpace");
  tap("Delete");
  back();
  settle();
  EXPECT_FALSE(shows("loading"));
  http().last(kDestroy).reply(Reply::success());
  settle();
  EXPECT_EQ(scene(), RoomScene::kName);
}

TEST_F(Detail, APanelThatGoesWithItsRoomLeavesNoBackEntryOrBannerHook) {
  openPanel(facts(2));
  EXPECT_TRUE(get<OsDetail>().isOpen());
  get<core::SceneLibrary>().goScene();
  settle();
  EXPECT_EQ(scene(), "second");
  EXPECT_FALSE(get<OsDetail>().isOpen());
  EXPECT_EQ(get<core::BackLibrary>().check(), 2);
  EXPECT_FALSE(shows("Night talk"));
}

TEST_F(Detail, ATappedBannerClosesThePanelAndTheGroupSheetAboveIt) {
  http().stall("/closespace/joined_spaces.php");
  openPanel(facts(2));
  const int entries = get<core::BackLibrary>().check();
  tap("ToGroup");
  settle();
  EXPECT_TRUE(shows("GroupList"));
  get<contracts::Notifications>().tapedAction();
  settle();
  EXPECT_FALSE(shows("GroupList"));
  EXPECT_FALSE(get<OsDetail>().isOpen());
  EXPECT_EQ(get<core::BackLibrary>().check(), entries - 1);
  EXPECT_EQ(scene(), RoomScene::kName);
}

TEST_F(Detail, TheOwnersRowOpensTheirPage) {
  http().stall("/users/show.php");
  openPanel(facts(2));
  tap("Owner Name");
  settle();
  EXPECT_EQ(scene(), "lib.userpageCreate");
  EXPECT_EQ(app().G.target_uid.back(), UserId(2));
}

}  // namespace
}  // namespace vx::openspace

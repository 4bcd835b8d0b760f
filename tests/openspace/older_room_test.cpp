// The older room of an open space against a scripted server.
#include "openspace/older/older_room.h"

#include "core/back_library.h"
#include "core/scene_library.h"
#include "openspace/detail/os_detail.h"
#include "openspace/openspace_cache.h"
#include "support/test_app.h"

namespace vx::openspace {
namespace {

using test::Reply;

constexpr char kInfo[] = "/openspace/get_info.php";
constexpr char kPage[] = "/openspace/get_tweets_desc2.php";
constexpr char kPoll[] = "/openspace/polling.php";
constexpr char kStatus[] = "/openspace/user_status.php";
constexpr char kMusic[] = "bgm.wav";
constexpr SpaceId kSid{7};

Json facts(const Json& more = {}) {
  Json record = Json::object({{"sid", 7},
                              {"title", "Old talk"},
                              {"type", 1},
                              {"user_id", 2},
                              {"user_name", "Owner Name"},
                              {"permission", "0"},
                              {"bgm", std::string("http://server.test/") + kMusic}});
  for (const auto& [key, value] : more.members()) record = record.with(key, value);
  return record;
}

struct OlderRoomTest : test::AppTest {
  OlderRoomTest() {
    signIn();
    for (const char* name : {"first", "second"}) {
      scenes().add(name, [] { return std::make_unique<Scene>(); });
      open(name);
      get<core::SceneLibrary>().enterPage(lifetime(), {name});
    }
    http().reply(kPage, R"({"tweets": [], "max_id": ""})");
    http().stall(kPoll);
    http().serve(std::string("/") + kMusic, test::toneWav(3));
  }

  // The facts are left waiting.
  void enter() {
    http().stall(kInfo);
    get<core::SceneLibrary>().gotoScene(OlderRoom::kName, Json::object({{"space_id", "7"}}));
    settle();
  }
  void answer(const Json& record) {
    http().last(kInfo).reply(record.dump());
    wait(1500);
  }
};

// A reply's thread button stands clear of the panel of the users present, which would cover it,
// and opens the thread.
TEST_F(OlderRoomTest, AThreadButtonStandsLeftOfTheUsersPresent) {
  const Json reply = Json::object({{"tweet_id", 2},
                                   {"type", 0},
                                   {"status", "http://server.test/v2.wav"},
                                   {"duration", 1.3},
                                   {"user_id", 3},
                                   {"user_name", "Ben"},
                                   {"reply_to", "1"}});
  http().reply(kPage, Json::object({{"tweets", Json::array({reply})}, {"max_id", 2}}).dump());
  enter();
  answer(facts());
  const Rect button = find("Btn/hiddenConversationBtn.png").contentBounds();
  EXPECT_LE(button.right(), W - 168);
  tap("Btn/hiddenConversationBtn.png");
  EXPECT_EQ(http().count("/openspace/get_reply_comment.php"), 1);
}

TEST_F(OlderRoomTest, AsksForTheFactsShowsThemAndPollsUntilLeft) {
  enter();
  EXPECT_EQ(app().G.nowPage, "tweet");
  EXPECT_EQ(app().G.openspace_id, kSid);
  expectFieldOrder(http().last(kInfo), {"token", "uid", "language", "sid"});
  EXPECT_EQ(http().last(kInfo).field("sid"), "7");
  answer(facts());
  EXPECT_TRUE(shows("Old talk"));
  EXPECT_EQ(http().last(kPoll).field("sid"), "7");
  EXPECT_TRUE(speaker().isPlaying(kMusic));

  back();
  settle();
  EXPECT_EQ(scene(), "second");
  EXPECT_EQ(app().G.nowPage, "");
  EXPECT_EQ(http().last(kStatus).field("status"), "leave");
  EXPECT_FALSE(speaker().isPlaying(kMusic));
  EXPECT_EQ(get<core::BackLibrary>().check(), 2);
}

TEST_F(OlderRoomTest, PostingIsClosedByThePermissionTheOwnerOrTheLimit) {
  struct Case {
    const char* permission;
    int owner;
    int unable_to_post;
    bool closed;
  };
  for (const Case& c : {Case{"0", 2, 0, false}, Case{"1", 1, 0, true}, Case{"2", 1, 0, false},
                        Case{"2", 2, 0, true}, Case{"0", 2, 1, true}}) {
    SCOPED_TRACE(std::string(c.permission) + " " + std::to_string(c.owner));
    get<OpenspaceCache>().data.clear();  // what a cached record hides stays hidden
    enter();
    answer(facts(Json::object({{"permission", c.permission},
                               {"user_id", c.owner},
                               {"unable_to_post", c.unable_to_post}})));
    EXPECT_EQ(shows("recButton"), !c.closed);
    EXPECT_EQ(shows("openspace/textvoice.png"), !c.closed);
    back();
    settle();
  }
}

TEST_F(OlderRoomTest, OnlyPlainWebMusicPlaysAndNotOnceTheRoomIsLeft) {
  enter();
  answer(facts(Json::object({{"bgm", std::string("https://server.test/") + kMusic}})));
  EXPECT_FALSE(speaker().isPlaying(kMusic));
  back();
  settle();

  enter();
  http().last(kInfo).reply(facts().dump());
  wait(100);
  back();
  settle();
  EXPECT_FALSE(speaker().isPlaying(kMusic));
}

TEST_F(OlderRoomTest, WhileTheSwitchIsOffNothingPlaysEvenMusicThatBecomesReadyLater) {
  enter();
  tap("bgmOn.png");
  EXPECT_TRUE(shows("bgmOff.png"));
  EXPECT_FALSE(shows("bgmOn.png"));
  answer(facts());
  EXPECT_FALSE(speaker().isPlaying(kMusic));
  tap("bgmOff.png");
  settle();
  EXPECT_TRUE(speaker().isPlaying(kMusic));
  EXPECT_TRUE(shows("bgmOn.png"));
  tap("bgmOn.png");
  settle();
  EXPECT_FALSE(speaker().isPlaying(kMusic));
}

TEST_F(OlderRoomTest, ALateAnswerForALeftRoomChangesNothing) {
  enter();
  back();
  settle();
  answer(facts(Json::object({{"title", "Too late"}})).with("is_deleted", 1));
  wait(2000);
  EXPECT_EQ(scene(), "second");
  EXPECT_EQ(get<core::BackLibrary>().check(), 2);
  EXPECT_FALSE(speaker().isPlaying(kMusic));
}

TEST_F(OlderRoomTest, ADeletedSpaceLeavesTheRoomItselfEvenUnderTheDetailPanel) {
  get<OpenspaceCache>().data[kSid] = *OpenSpaceRecord::read(facts());
  enter();
  tap("titlePlate");
  settle();
  EXPECT_TRUE(get<OsDetail>().isOpen());
  http().sent(kInfo).front()->reply(R"({"result": "failure", "is_deleted": 1})");
  wait(2000);
  EXPECT_EQ(scene(), "second");
  EXPECT_FALSE(get<OsDetail>().isOpen());
  EXPECT_EQ(get<core::BackLibrary>().check(), 2);
  tap({320, 600});  // no blocker is left behind
}

TEST_F(OlderRoomTest, LeavingBeforeTheDeletedSpaceGoesCancelsTheWait) {
  enter();
  http().last(kInfo).reply(R"({"result": "failure", "is_deleted": "1"})");
  wait(300);
  back();
  settle();
  wait(2000);
  EXPECT_EQ(scene(), "second");
  EXPECT_EQ(get<core::BackLibrary>().check(), 2);
}

TEST_F(OlderRoomTest, ThePlayerOfAllPostsPausesThePollAndItsBackLeavesOnlyThePlayer) {
  http().stall("/openspace/get_tweets_num.php");
  enter();
  answer(facts());
  tap("allPlay.png");
  settle();
  EXPECT_TRUE(shows("PastPlay"));
  EXPECT_EQ(http().last("/openspace/get_tweets_num.php").field("sid"), "7");
  const int polls = http().count(kPoll);
  http().last(kPoll).reply(R"({"tweets": [], "users": []})");
  wait(2000);
  EXPECT_EQ(http().count(kPoll), polls);

  back();
  settle();
  EXPECT_FALSE(shows("PastPlay"));
  EXPECT_EQ(scene(), OlderRoom::kName);
  EXPECT_GT(http().count(kPoll), polls);
  back();
  settle();
  EXPECT_EQ(scene(), "second");
}

TEST_F(OlderRoomTest, TheBellSwitchesTheSpacesNotices) {
  http().reply("/openspace/push_setting.php", Reply::success());
  enter();
  answer(facts());
  EXPECT_FALSE(shows("notificationOn.png"));
  tap("notificationBtnBg.png");
  settle();
  EXPECT_EQ(http().last("/openspace/push_setting.php").field("sid"), "7");
  EXPECT_TRUE(shows("notificationOn.png"));
}

}  // namespace
}  // namespace vx::openspace

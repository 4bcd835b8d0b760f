#include "core/scene_library.h"
#include "recorder.h"
#include "support/test_app.h"
#include "users/posts/user_timeline_model.h"
#include "users/profile/user_model.h"
#include "users/relations/block_model.h"
#include "users/relations/follow_model.h"
#include "users/user_scene.h"

namespace vx::test {
namespace {

constexpr auto kFollowing = "/friendships/following.php";

struct Relations : AppTest {
  Relations() { signIn(); }
};

TEST_F(Relations, BlockingRunsTheCallersActionBeforeTheRequestAndTheServerListAddsUp) {
  auto& blocks = get<users::BlockModel>();
  http().stall("/block/add_list.php");
  int requestsWhenActed = -1;
  blocks.createBlockBtn(UserId(4), [&] { requestsWhenActed = http().count("/block/add_list.php"); })
      .action();
  EXPECT_EQ(requestsWhenActed, 0);
  EXPECT_TRUE(blocks.checkBlocked(UserId(4)));

  http().reply("/block/get_list.php",
               Json::parse(R"({"users": [{"uid": 7}, {"uid": "8"}, {"name": "no id"}]})"));
  blocks.getList();
  settle();
  expectFieldOrder(http().last("/block/get_list.php"), {"token", "uid", "language"});
  EXPECT_TRUE(blocks.checkBlocked(UserId(7)) && blocks.checkBlocked(UserId(8)));
  EXPECT_TRUE(blocks.checkBlocked(UserId(4)));
}

TEST_F(Relations, TheFollowedSetFillsFromTheServerAndOnlyThenFlips) {
  auto& follows = get<users::FollowModel>();
  follows.follow(UserId(9));
  EXPECT_FALSE(follows.check(UserId(9)));

  http().reply(kFollowing, Json::parse(R"({"users": [{"uid": 5}, {"uid": 6}]})"));
  int heard = 0;
  follows.listener = [&] { ++heard; };
  follows.getFollows();
  follows.getFollows();
  settle();
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(http().last(kFollowing).field("target_uid"), "1");
  EXPECT_TRUE(follows.check(UserId(5)) && follows.check(UserId(6)));
  follows.follow(UserId(5));
  follows.follow(UserId(9));
  EXPECT_FALSE(follows.check(UserId(5)));
  EXPECT_TRUE(follows.check(UserId(9)));
}

// The user page's cache takes no news of users it has not fetched, and tells of no merge.
TEST_F(Relations, OnlyTheRoomsCacheMakesRecordsFromNewsAndAnnouncesThem) {
  auto& caches = get<users::UserModels>();
  int announced = 0;
  app().runtime().addEventListener<SetUserInfoEvent>(lifetime(),
                                                     [&](const SetUserInfoEvent&) { ++announced; });
  caches.userPage.setUserInfo(UserId(3), {.username = "News"});
  EXPECT_EQ(caches.userPage.data(UserId(3)), nullptr);

  http().reply("/users/show.php", Json::parse(R"({"profile": {"uid": 3, "username": "Old"}})"));
  caches.userPage.getUserInfo(UserId(3), lifetime(), [](const users::CachedProfile*) {});
  settle();
  caches.userPage.setUserInfo(UserId(3), {.username = "News"});
  EXPECT_EQ(caches.userPage.data(UserId(3))->username, "News");
  EXPECT_EQ(announced, 0);

  caches.cells.setUserInfo(UserId(3), {.status = "leave"});
  EXPECT_EQ(caches.cells.data(UserId(3))->status, "leave");
  EXPECT_EQ(announced, 1);
}

TEST_F(Relations, TheVoicesOfNobodyInParticularAreOnesOwnAndGiveTheirParamsBack) {
  http().reply("/timeline/user_timeline.php", Json::object({{"tweets", Json::array()}}));
  int finished = 0;
  app().runtime().addEventListener<users::FirstTimeRequestFinishEvent>(
      lifetime(), [&](const users::FirstTimeRequestFinishEvent& event) {
        EXPECT_EQ(event.uid, UserId(1));
        ++finished;
      });
  std::vector<Json> below;
  scenes().add("below", [&] { return std::make_unique<Recorder>(app(), "below", below); });
  open("below");
  const Json params = Json::object({{"page", 2}});
  get<core::SceneLibrary>().gotoScene(users::kUserTimelinePage,
                                      Json::object({{"paramsData", params}}));
  wait(1500);
  EXPECT_EQ(app().G.target_uid, std::vector<UserId>{UserId(1)});
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(shows("GoToTimeline"));
  back();
  wait(1500);
  ASSERT_EQ(below.size(), 2U);
  EXPECT_EQ(below.back()["paramsData"], params);
}

}  // namespace
}  // namespace vx::test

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
  std::string announcedName;
  app().runtime().addEventListener<SetUserInfoEvent>(lifetime(),
                                                     [&](const SetUserInfoEvent& event) {
                                                       ++announced;
                                                       announcedName = event.response.username;
                                                     });
  caches.userPage.setUserInfo(UserId(3), {.username = "News"});
  EXPECT_EQ(caches.userPage.data(UserId(3)), nullptr);

  http().reply("/users/show.php", Json::parse(R"({"profile": {"uid": 3, "username": "Old"}})"));
  caches.userPage.getUserInfo(UserId(3), lifetime(), [](const users::CachedProfile*) {});
  settle();
  caches.userPage.setUserInfo(UserId(3), {.username = "News"});
  EXPECT_EQ(caches.userPage.data(UserId(3))->username, "News");
  EXPECT_EQ(announced, 0);

  caches.cells.setUserInfo(UserId(3), {.status = "leave", .username = "Room"});
  EXPECT_EQ(caches.cells.data(UserId(3))->status, "leave");
  EXPECT_EQ(announced, 1);
  // The merged record goes with the news.
  EXPECT_EQ(announcedName, "Room");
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

struct ProfilePictures : AppTest {
  ProfilePictures() {
    signIn();
    for (const char* name : {"/icon-normal.png", "/icon-large.png", "/flat.png", "/head.png",
                             "/p1.png", "/p2.jpg", "/p2-voice.png"}) {
      http().serve(name, png({64, 64}));
    }
    const Json pictures = Json::parse(R"([
      {"mid": 1, "type": 2, "status": "https://server.test/p1.png"},
      {"mid": 2, "type": 3, "status": "https://server.test/p2.jpg",
       "sub_status": "https://server.test/p2-voice.png"}])");
    http().replyWith("/users/show.php", [pictures](const SentRequest& request) {
      const int uid = std::stoi(request.field("uid"));
      const char* icon =
          uid == 2 ? "https://server.test/icon-normal.png" : "https://server.test/flat.png";
      return Json::object(
          {{"profile", Json::object({{"uid", uid},
                                     {"userimage_url", icon},
                                     {"userbackground_url", "https://server.test/head.png"},
                                     {"pictures", pictures}})}});
    });
  }

  users::UserModel& cache() { return get<users::UserModels>().userPage; }
  void fetch(int uid) {
    cache().getUserInfo(UserId(uid), lifetime(), [](const users::CachedProfile*) {});
    settle();
  }
};

TEST_F(ProfilePictures, AFetchedUserIsDrawnAsACachedOneIs) {
  const Group holder = stage().newGroup();
  cache().header_image(UserId(2), holder);
  settle();
  EXPECT_EQ(http().count("/users/show.php"), 1);
  EXPECT_TRUE(shows("head.png"));

  // The large form where there is one; else the icon itself, as wide as the screen.
  cache().large_image(UserId(2), holder);
  settle();
  EXPECT_TRUE(shows("icon-large.png"));
  fetch(3);
  cache().large_image(UserId(3), holder);
  settle();
  EXPECT_NEAR(find("flat.png").contentBounds().width, W, 0.5);
  EXPECT_NEAR(find("flat.png").contentBounds().center().x, W / 2, 0.5);
  EXPECT_EQ(http().count("/users/show.php"), 2);
}

TEST_F(ProfilePictures, OnePictureOfTheStripComesOnlyWhenTheUserHasIt) {
  const Group holder = stage().newGroup();
  // Not cached: all of them, the picture of a voice by its picture.
  EXPECT_TRUE(cache().setPic(UserId(2), holder, 4));
  settle();
  EXPECT_TRUE(shows("p1.png") && shows("p2-voice.png"));

  holder.removeChildren();
  EXPECT_FALSE(cache().setPic(UserId(2), holder, 3));
  EXPECT_TRUE(cache().setPic(UserId(2), holder, 1, {100, 100}));
  settle();
  EXPECT_TRUE(shows("p1.png"));
  EXPECT_FALSE(shows("p2-voice.png"));
  tap("p1.png");
  settle();
  EXPECT_EQ(count("p1.png"), 2);  // and large in the viewer
  EXPECT_EQ(http().count("/users/show.php"), 1);
}

}  // namespace
}  // namespace vx::test

// The lists of ended spaces: their requests, their paging, the row menu and the owner's delete.
#include "groupspace/list/ended_spaces.h"

#include "openspace/room/room_scene.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

using groupspace::kMySpaceManagePage;

constexpr auto kPast = "/openspace/past_spaces.php";
constexpr auto kDestroy = "/openspace/destroy.php";

std::string spaces(int from, int count) {
  std::string list;
  for (int sid = from; sid < from + count; ++sid) {
    if (!list.empty()) list += ",";
    list += R"({"sid":)" + std::to_string(sid) + R"(,"title":"Space )" + std::to_string(sid) +
            R"(","pv_count":3.7,"comment_count":2})";
  }
  return R"({"spaces":[)" + list + "]}";
}

struct EndedSpaces : AppTest {
  EndedSpaces() { signIn(); }
  void openList(Json params = {}) {
    open(kMySpaceManagePage, std::move(params));
    settle();
  }
  std::string own() { return app().userInfoData.id.text(); }
};

TEST_F(EndedSpaces, RequestsCarryTheirFieldsInOrderAndEveryBottomAsksForTheNextPage) {
  openList(Json::object({{"target_uid", 77}}));
  using Order = std::vector<std::string>;
  EXPECT_EQ(http().last(kPast).order, (Order{"token", "uid", "language", "target_uid"}));
  EXPECT_EQ(http().last(kPast).field("target_uid"), "77");
  http().last(kPast).reply(spaces(1, 6));
  waitFor("Space 6");
  EXPECT_TRUE(shows("3"));  // 3.7 views, rounded down

  for (const char* page : {"2", "3"}) {
    drag("Space 6", {0, -900});
    settle();
    EXPECT_EQ(http().last(kPast).order, (Order{"token", "uid", "target_uid", "sort", "page"}));
    EXPECT_EQ(http().last(kPast).field("page"), page);
    EXPECT_EQ(http().last(kPast).field("sort"), "date");
    http().last(kPast).reply(R"({"spaces":[]})");
  }
  EXPECT_FALSE(shows("NoYourSpace"));
}

TEST_F(EndedSpaces, AnotherUsersRowsAreOnlySharedAndAnEmptyListOffersANewSpace) {
  openList(Json::object({{"target_uid", 77}}));
  http().last(kPast).reply(spaces(1, 1));
  tap("menuBtn");
  waitFor("SpaceShare");
  EXPECT_FALSE(shows("SpaceDelete"));
  tap("Cancel");
  settle();

  openList();
  EXPECT_EQ(http().last(kPast).field("target_uid"), own());
  http().last(kPast).reply(R"({"spaces":[]})");
  waitFor("NoYourSpace");
  tap("EditNewSpace");
  settle();
  EXPECT_EQ(app().G.editThread, "public");
}

TEST_F(EndedSpaces, ADeletedRowGoesAtOnceAndARefusalIsToldBeforeTheListIsLoadedAgain) {
  openList();
  http().last(kPast).reply(spaces(1, 3));
  waitFor("Space 3");
  tap(nth(1, "menuBtn"));
  tap("SpaceDelete");
  tap("Delete");
  EXPECT_EQ(http().last(kDestroy).field("sid"), "2");
  EXPECT_EQ(http().last(kDestroy).order,
            (std::vector<std::string>{"token", "uid", "language", "sid"}));
  waitUntilGone("Space 2");
  const int loads = http().count(kPast);
  http().last(kDestroy).reply(R"({"result":"failure","reason":"not owner"})");
  waitFor("Failed");
  wait(600);
  EXPECT_EQ(http().count(kPast), loads + 1);
  EXPECT_EQ(http().last(kPast).field("page"), "");
}

TEST_F(EndedSpaces, ATappedRowPlaysTheSpaceBack) {
  openList();
  http().last(kPast).reply(spaces(5, 1));
  tap("menuBtn");
  waitFor("SpaceShare");
  back();
  settle();
  tap("Space 5");
  waitForScene(openspace::RoomScene::kName);
  EXPECT_EQ(app().G.openspace_id, SpaceId(5));
  http().last("/openspace/get_tweets_num.php").reply(R"({"tweets":[],"comment_num":0})");
  waitFor("PastPlay");
  EXPECT_EQ(http().count("/openspace/get_info.php"), 0);  // the list's record serves
}

}  // namespace
}  // namespace vx::test

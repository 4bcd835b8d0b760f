// The ranking of spaces: its request, the decorated first ranks and the counts of the rows.
#include "openspace/list/ranking_page.h"
#include "openspace/room/room_scene.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

constexpr auto kRanking = "/openspace/ranking_spaces.php";

struct Ranking : AppTest {
  Ranking() {
    signIn();
    open(openspace::kRankingPage);
    settle();
  }
};

TEST_F(Ranking, TwoSpacesGetTwoDecoratedRanksAndEmptyCountsShowNoNumber) {
  EXPECT_EQ(http().last(kRanking).order, (std::vector<std::string>{"token", "uid", "language"}));
  http().last(kRanking).reply(
      R"({"spaces":[{"sid":1,"title":"Tea","login_count":0,"pv_count":5,"comment_count":0},)"
      R"({"sid":2,"login_count":2,"pv_count":0,"comment_count":7.9}]})");
  waitFor("Tea");
  EXPECT_TRUE(shows("??"));
  EXPECT_EQ(count("Images/ranking/firstRibbon.png"), 1);
  EXPECT_EQ(count("Images/ranking/secondMedal.png"), 1);
  EXPECT_EQ(count("Images/ranking/thirdMedal.png"), 0);
  EXPECT_EQ(count("Images/icon/loginIconA.png"), 1);
  EXPECT_EQ(count("Images/icon/loginIconB.png"), 1);
  // Only the second row's comment icon shows, with its count rounded down.
  EXPECT_EQ(count("Images/icon/commentIcon.png"), 1);
  EXPECT_TRUE(shows("7"));
  EXPECT_TRUE(shows("5"));
  EXPECT_FALSE(shows("0"));

  tap("Tea");
  waitForScene(openspace::RoomScene::kName);
  EXPECT_EQ(app().G.openspace_id, SpaceId(1));
}

TEST_F(Ranking, EveryEntryLoadsTheRankingAgain) {
  http().last(kRanking).reply(R"({"spaces":[]})");
  open("home");
  settle();
  open(openspace::kRankingPage);
  settle();
  EXPECT_EQ(http().count(kRanking), 2);
}

}  // namespace
}  // namespace vx::test

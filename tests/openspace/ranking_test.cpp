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

// A row redraws its lower line only for its own space; the variant with the users present shows
// them in place of the counts.
TEST_F(Ranking, ARowsLowerLineIsDrawnAgainOnlyForItsOwnSpace) {
  const Group list = stage().sceneLayer().newGroup();
  const auto record = *openspace::OpenSpaceRecord::read(
      Json::parse(R"({"sid":4,"title":"Tea","login_count":1,"pv_count":3,"comment_count":2})"));
  openspace::RankedSpaceCell counts = openspace::createOpenCell::create(app(), list, record);
  EXPECT_EQ(counts.pvNum.text(), "3");
  EXPECT_TRUE(counts.userImage);

  openspace::OpenSpaceRecord changed = record;
  changed.pv_count = 9;
  changed.comment_count = 0;
  changed.sid = SpaceId(5);
  counts.reload(app(), changed);
  EXPECT_EQ(counts.pvNum.text(), "3");
  changed.sid = record.sid;
  counts.reload(app(), changed);
  EXPECT_EQ(counts.pvNum.text(), "9");
  EXPECT_EQ(counts.commentNum.text(), "");

  openspace::OpenSpaceRecord present = record;
  present.users = openspace::PresenceRecord::readList(
      Json::parse(R"([{"uid":2,"userimage_url":""},{"uid":3,"userimage_url":""}])"));
  const openspace::RankedSpaceCell faces =
      openspace::createOpenCell::createNewCell(app(), list, present);
  EXPECT_GT(faces.cellID, counts.cellID);
  EXPECT_FALSE(faces.pvNum);
  EXPECT_EQ(count("face"), 2);
}

}  // namespace
}  // namespace vx::test

// The plain list of past spaces, which nothing in the app shows yet.
#include "openspace/list/pastspacelist_view.h"
#include "openspace/openspace_cache.h"
#include "openspace/room/room_scene.h"
#include "support/test_app.h"

namespace vx::openspace {
namespace {

struct PastSpaces : test::AppTest {
  PastSpaces() { signIn(); }
};

TEST_F(PastSpaces, EachRowShowsItsCountsAndEntersItsSpaceAsAnEndedOne) {
  std::vector<OpenSpaceRecord> records;
  for (const char* json : {R"({"sid":3,"title":"Tea","login_count":0,"pv_count":4})",
                           R"({"sid":5,"login_count":2,"comment_count":6.5})"}) {
    records.push_back(*OpenSpaceRecord::read(Json::parse(json)));
  }
  PastspacelistView view(app());
  view.createList(stage().sceneLayer(), records);
  EXPECT_EQ(count("pastSpace"), 2);
  EXPECT_TRUE(shows("??"));
  EXPECT_EQ(count("Images/icon/loginIconA.png"), 1);
  EXPECT_EQ(count("Images/icon/loginIconB.png"), 1);
  EXPECT_TRUE(shows("6"));

  tap(test::nth(1, "pastSpace"));
  wait(50);
  EXPECT_EQ(app().G.openspace_id, SpaceId(5));
  EXPECT_TRUE(get<OpenspaceCache>().data.contains(SpaceId(5)));
  EXPECT_NE(scene(), RoomScene::kName);
  waitForScene(RoomScene::kName);

  view.destory();
  EXPECT_EQ(count("pastSpace"), 0);
}

}  // namespace
}  // namespace vx::openspace

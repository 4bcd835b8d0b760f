// The grey stand-in for the list of open spaces.
#include "openspace/list/openspacelist_view.h"

#include "support/test_app.h"

namespace vx::test {
namespace {

struct SpaceListStandIn : AppTest {};

TEST_F(SpaceListStandIn, ScrollsUpAndDownAndHandsASidewaysSwipeOn) {
  const Group page = stage().sceneLayer().newGroup();
  openspace::OpenspacelistView view(app());
  int swipes = 0;
  view.focusSwipeFilter.set(lifetime(), [&] { ++swipes; });
  const ScrollView list = view.create(page);
  settle();
  EXPECT_TRUE(shows("placeholder row"));
  EXPECT_EQ(list.endPosition(), app().H - (19 * 110 + 100));

  drag({320, 500}, {-200, 0});
  settle();
  EXPECT_EQ(swipes, 1);
  EXPECT_EQ(list.getContentPosition(), 0);
  EXPECT_EQ(list.content().x(), 0);

  drag({320, 700}, {0, -300});
  settle();
  EXPECT_EQ(swipes, 1);
  EXPECT_LT(list.getContentPosition(), 0);
}

}  // namespace
}  // namespace vx::test

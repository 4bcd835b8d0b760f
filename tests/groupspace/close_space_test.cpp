// The older list of the user's groups, which counts its own pages.
#include "groupspace/list/close_space.h"

#include "support/test_app.h"

namespace vx::test {
namespace {

constexpr auto kJoined = "/closespace/joined_spaces.php";

Reply groups(std::initializer_list<int> sids) {
  std::vector<Json> spaces;
  for (const int sid : sids) {
    spaces.push_back(Json::object({{"sid", sid}, {"title", "G" + std::to_string(sid)}}));
  }
  return Json::object({{"spaces", Json::array(spaces)}});
}

struct OlderGroupList : AppTest {
  OlderGroupList() {
    signIn();
    list_ = page_.attach<groupspace::CloseSpace>(app(), scrollView_);
  }

  void answer(const Reply& reply) {
    http().last(kJoined).reply(reply);
    settle();
  }

  const Group page_ = stage().sceneLayer().newGroup();
  const ScrollView scrollView_{page_, {.frame = {0, 200, W, 800}}};
  Ref<groupspace::CloseSpace> list_;
};

TEST_F(OlderGroupList, CountsItsPagesListsEachGroupOnceAndKeepsTheFirstReply) {
  list_->first();
  EXPECT_FALSE(http().last(kJoined).has("page"));
  answer(groups({31, 32}));
  EXPECT_TRUE(shows("G31"));
  EXPECT_TRUE(app().files().readText(app().userInfoData.file("closeSpace.json")));

  list_->more();
  EXPECT_EQ(http().last(kJoined).field("page"), "2");
  answer(groups({32, 33}));
  EXPECT_EQ(count("G32"), 1);
  EXPECT_TRUE(shows("G33"));
  list_->more();
  EXPECT_EQ(http().last(kJoined).field("page"), "3");
  answer(groups({}));
  EXPECT_EQ(list_->highestSid(), SpaceId(33));
}

TEST_F(OlderGroupList, NewGroupsGoOnTopAndOnlyTheAwaitedAnswerOnItsPageTakesTheListUp) {
  list_->first();
  answer(groups({31}));
  list_->newly(scrollView_, true);
  answer(groups({34, 31}));
  EXPECT_LT(find("G34").contentBounds().y, find("G31").contentBounds().y);
  EXPECT_EQ(count("G31"), 1);
  EXPECT_EQ(speaker().timesPlayed(), 0) << "not on the page of groups";

  app().G.nowPage = "thread";
  list_->newly(scrollView_, true);
  list_->leaveCloseSpaceList();
  answer(groups({35}));
  EXPECT_TRUE(shows("G35"));
  EXPECT_EQ(speaker().timesPlayed(), 0) << "an answer no longer awaited";

  list_->newly(scrollView_, true);
  answer(groups({36}));
  EXPECT_EQ(speaker().timesPlayed(), 1);
  list_->newly(scrollView_, false);
  answer(groups({37}));
  EXPECT_EQ(speaker().timesPlayed(), 1);
}

TEST_F(OlderGroupList, WithoutGroupsItOffersToMakeOne) {
  list_->first();
  answer(groups({}));
  EXPECT_FALSE(app().files().readText(app().userInfoData.file("closeSpace.json")));
  tap("NewGroup_2");
  EXPECT_EQ(app().G.editThread, "private_first");
}

}  // namespace
}  // namespace vx::test

// The older list of the user's groups, which counts its own pages.
#include "groupspace/list/close_space.h"

#include "groupspace/closespace_model.h"
#include "groupspace/list/create_close_cell.h"
#include "support/media.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

constexpr auto kJoined = "/closespace/joined_spaces.php";
constexpr auto kLeave = "/closespace/leave.php";
constexpr auto kMenuBtn = "Images/btn/menuBtn.png";

constexpr auto kGroup =
    R"({"sid":31,"title":"G31","unread_num":3,"member_count":4,"is_message":false,
  "update_date":"2026-01-01 00:00:00","users":[{"userimage_url":"http://server.test/f.png"}]})";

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
  EXPECT_EQ(speaker().timesPlayed(), 0) << "not while home names no tab of -1";

  app().G.home_tab = -1;
  list_->newly(scrollView_, true);
  answer(groups({38}));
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

TEST_F(OlderGroupList, ARowOutsideTheEditModeShowsItsFiguresAndNoMenu) {
  http().serve("/f.png", png());
  list_->first();
  answer(Json::object({{"spaces", Json::array({Json::parse(kGroup)})}}));
  EXPECT_TRUE(shows("3"));
  EXPECT_TRUE(shows("1/4"));
  EXPECT_EQ(count("face"), 1);
  EXPECT_FALSE(shows(kMenuBtn));
  tap({W - 40, 200 + 74});
  EXPECT_FALSE(shows("Leave this group"));
}

TEST_F(OlderGroupList, InTheEditModeARowsMenuLeavesTheGroupThroughTheList) {
  app().G.tableSwich = true;
  list_->first();
  answer(Json::object(
      {{"spaces", Json::array({Json::parse(kGroup),
                               Json::parse(kGroup).with("sid", 32).with("title", "G32")})}}));
  EXPECT_TRUE(shows(kMenuBtn));
  EXPECT_FALSE(shows("3"));
  EXPECT_FALSE(shows("1/4"));
  EXPECT_FALSE(shows("face"));

  tap(nth(1, "menuBtn"));
  settle();
  EXPECT_TRUE(shows("Edit group"));
  EXPECT_TRUE(shows("Add members"));
  auto& cells = get<groupspace::CloseCells>();
  int counted = 0;
  std::vector<SpaceId> left;
  cells.countGroupNum.set(lifetime(), [&] { ++counted; });
  cells.delThreadAction.set(lifetime(), [&](SpaceId sid) { left.push_back(sid); });
  tap("Leave this group");
  settle();
  EXPECT_FALSE(shows("G32"));
  EXPECT_TRUE(shows("G31"));
  EXPECT_EQ(counted, 1);
  SentRequest& leave = http().last(kLeave);
  expectFieldOrder(leave, {"token", "uid", "language", "sid"});
  EXPECT_EQ(leave.field("sid"), "32");
  EXPECT_TRUE(left.empty()) << "not before the server has let the user go";
  leave.reply(R"({"result":"success"})");
  settle();
  EXPECT_EQ(left, std::vector<SpaceId>{SpaceId(32)});

  tap("menuBtn");
  settle();
  tap("Leave this group");
  http().last(kLeave).reply(Reply::failure("not a member"));
  settle();
  EXPECT_EQ(counted, 2);
  EXPECT_EQ(left.size(), 1U) << "a refused leave tells the list nothing";
}

TEST_F(OlderGroupList, InTheEditModeInvitedMembersNameTheirGroupToTheList) {
  app().G.tableSwich = true;
  list_->first();
  answer(Json::object({{"spaces", Json::array({Json::parse(kGroup)})}}));
  std::vector<SpaceId> invited;
  get<groupspace::CloseCells>().newThreadAction.set(lifetime(),
                                                    [&](SpaceId sid) { invited.push_back(sid); });
  http().reply("/closespace/lim_candidates.php", R"({"result":"success","user_num":2,
      "user_limit":4,"users":[{"uid":7,"username":"Ada"}]})");
  tap("menuBtn");
  settle();
  tap("Add members");
  waitFor("Ada");
  tap("Ada");
  tap("Done");
  http().last("/closespace/lim_invite.php").reply(Reply::failure("without follow"));
  waitFor("InvitationFailed");
  waitUntilGone("InvitationFailed");
  EXPECT_TRUE(invited.empty());
  tap("Done");
  http().last("/closespace/lim_invite.php").reply(R"({"result":"success"})");
  settle();
  EXPECT_EQ(invited, std::vector<SpaceId>{SpaceId(31)});
}

TEST_F(OlderGroupList, InTheEditModeAnEditedGroupIsDrawnAgainFromWhatWasSaved) {
  app().G.tableSwich = true;
  list_->first();
  answer(Json::object({{"spaces", Json::array({Json::parse(kGroup)})}}));
  http().reply("/closespace/get_info.php", R"({"sid":31,"title":"Hikers","type":"1"})");
  tap("menuBtn");
  tap("Edit group");
  wait(500);
  EXPECT_EQ(app().G.closespace_id, SpaceId(31));
  tap("Save");
  http()
      .last("/closespace/update.php")
      .reply(R"({"result":"success","spaces":[{"sid":31,"title":"Hikers","type":1}]})");
  settle();
  EXPECT_EQ(count("Hikers"), 1) << "the sheet has closed and the row shows the saved name";
}

}  // namespace
}  // namespace vx::test

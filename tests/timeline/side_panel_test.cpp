#include "contracts/users.h"
#include "support/test_app.h"
#include "timeline/side/tl_right_menu.h"

namespace vx::test {
namespace {

constexpr auto kRecommend = "/friendships/recommend.php";

Json users(int first, int count) {
  std::vector<Json> list;
  for (int uid = first; uid < first + count; ++uid) {
    list.push_back(Json::object({{"uid", uid},
                                 {"username", "User " + std::to_string(uid)},
                                 {"userimage", "http://server.test/u.png"}}));
  }
  return Json::object({{"users", Json::array(list)}});
}

struct SidePanel : AppTest {
  SidePanel() {
    signIn();
    http().serve("/u.png", png({96, 96}));
    // In front of the pages that it opens, so that it can be tapped again.
    panel.create(stage().newGroup()).setPosition({470, 150});
  }
  timeline::TlRightMenu& panel = get<timeline::TlRightMenu>();
};

TEST_F(SidePanel, RowsFitTheScreenAndASecondAskReplacesThem) {
  http().replyOnce(kRecommend, users(10, 9));
  panel.set();
  settle();
  SentRequest& asked = http().last(kRecommend);
  expectFieldOrder(asked, {"uid", "target_uid", "token"});
  EXPECT_EQ(asked.field("target_uid"), asked.field("uid"));
  EXPECT_EQ(panel.rowCount(), 6);  // on a screen 1136 high
  EXPECT_TRUE(shows("User 15"));
  EXPECT_FALSE(shows("User 16"));

  http().replyOnce(kRecommend, users(30, 2));
  panel.setUser();
  settle();
  EXPECT_FALSE(shows("User 10"));
  EXPECT_TRUE(shows("User 31"));
}

TEST_F(SidePanel, ANameTooLongForItsRowIsCutWithDots) {
  const Json user = Json::object({{"uid", 10},
                                  {"username", "A name far too long for the panel"},
                                  {"userimage", "http://server.test/u.png"}});
  http().replyOnce(kRecommend, Json::object({{"users", Json::array({user})}}));
  panel.set();
  settle();
  EXPECT_FALSE(shows("A name far too long for the panel"));
  EXPECT_TRUE(shows(containing("...")));
}

TEST_F(SidePanel, ARowOpensThatUsersPageOnTopOfTheStack) {
  app().G.target_uid = {UserId(3)};
  http().replyOnce(kRecommend, users(20, 2));
  http().reply("/users/show.php", R"({"profile":{"uid":21,"username":"User 21"}})");
  panel.set();
  settle();
  tap("User 21");
  settle();
  EXPECT_EQ(app().G.target_uid.back(), UserId(21));
  EXPECT_EQ(scene(), "lib.userpageCreate");
}

TEST_F(SidePanel, ViewAllOpensTheRecommendedUsersAndTheButtonTheTimelineSettings) {
  http().replyOnce(kRecommend, users(10, 1));
  panel.set();
  settle();
  tap("Btn/timelineSettingBtn.png");
  settle();
  EXPECT_EQ(scene(), "leftMenu_lib.timelineSettingPage");
  back();
  settle();

  tap(containing("ViewAll"));
  settle();
  EXPECT_EQ(scene(), "leftMenu_lib.userSearchPage");
  EXPECT_EQ(app().G.userListType, "recommend");
}

}  // namespace
}  // namespace vx::test

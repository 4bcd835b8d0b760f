#include <gmock/gmock.h>

#include "core/scene_library.h"
#include "groupspace/closespace_model.h"
#include "groupspace/list/closespacelist_model.h"
#include "support/media.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

using groupspace::ClosespaceModel;
using groupspace::kGroupScene;

constexpr auto kInfo = "/closespace/get_info.php";
constexpr auto kMembers = "/closespace/users.php";
constexpr auto kLeave = "/closespace/leave.php";

Json member(int uid, const std::string& name) {
  return Json::object({{"uid", uid},
                       {"name", name},
                       {"alias", "a" + std::to_string(uid)},
                       {"userimage", "http://server.test/face.png"}});
}

Json members(int count) {
  std::vector<Json> users;
  for (int uid = 1; uid <= count; ++uid) users.push_back(member(uid, "M" + std::to_string(uid)));
  return Json::object({{"result", "success"}, {"users", Json::array(users)}});
}

class GroupDetail : public AppTest {
 protected:
  GroupDetail() {
    http().reply("/openspace/new_spaces.php", Reply::success());
    startSignedIn();
    settle();
    http().serve("/face.png", png());
    http().reply("/closespace/set_status.php", Reply::success());
    http().reply("/closespace/get_tweets_desc.php", R"({"tweets":[]})");
    http().reply(kInfo, Json::parse(R"({"sid":"40","title":"Campers","detail":"","type":1})"));
    groupspace::enterGroup(app(), SpaceId(40));
    settle();
  }

  void openDetail(const Reply& users = members(3)) {
    http().reply(kMembers, users);
    tap("menuBtnBg.png");
    settle();
  }
  void leave() {
    tap("LeaveTheGroup");
    tap(nth(1, "LeaveTheGroup"));
  }
};

TEST_F(GroupDetail, ShowsTheGroupAndItsMembersTwoToARow) {
  openDetail();
  EXPECT_TRUE(shows("DescriptionAboutGroup"));
  EXPECT_TRUE(shows("Campers"));
  EXPECT_TRUE(shows("NoExplanatoryNoteAboutThisGroup"));
  EXPECT_TRUE(shows(containing("（3）")));
  EXPECT_EQ(http().last(kMembers).field("sid"), "40");
  expectFieldOrder(http().last(kMembers), {"token", "uid", "language", "sid"});
  const Rect first = find("M1").contentBounds();
  const Rect second = find("M2").contentBounds();
  const Rect third = find("M3").contentBounds();
  EXPECT_EQ(first.y, second.y);
  EXPECT_LT(first.x, second.x);
  EXPECT_EQ(first.x, third.x);
  EXPECT_GT(third.y, first.y);
  EXPECT_GT(find("LeaveTheGroup").contentBounds().y, third.y);

  tap("M2");
  settle();
  EXPECT_EQ(app().G.target_uid.back(), UserId(2));
}

TEST_F(GroupDetail, TheGridAndTheLeaveButtonKeepTheirPlaces) {
  for (const int count : {3, 0}) {
    SCOPED_TRACE(count);
    openDetail(members(count));
    const Rect header = find(containing("（" + std::to_string(count) + "）")).contentBounds();
    const double headerTop = header.center().y - 75.0 / 2;
    const double leaveTop = find("LeaveTheGroup").contentBounds().center().y - 85.0 / 2;
    if (count == 0) {
      EXPECT_DOUBLE_EQ(leaveTop - headerTop, 70 + 270);
    } else {
      // The name stands 15 above the middle of its cell, which is 90 high.
      const double gridTop = find("M1").contentBounds().center().y + 15 - 45;
      EXPECT_DOUBLE_EQ(gridTop - headerTop, 70);
      EXPECT_DOUBLE_EQ(leaveTop - gridTop, 210);
    }
    back();
    settle();
  }
}

TEST_F(GroupDetail, AMemberWhosePictureFailsKeepsAnEmptyCell) {
  http().fail("/broken.png");
  Json broken = member(2, "M2");
  broken = broken.with("userimage", "http://server.test/broken.png");
  openDetail(
      Json::object({{"result", "success"}, {"users", Json::array({member(1, "M1"), broken})}}));
  EXPECT_TRUE(shows("M1"));
  EXPECT_FALSE(shows("M2"));
  EXPECT_FALSE(shows("@a2"));
}

TEST_F(GroupDetail, AMembersPageOpensOverTheSheetWhichIsThereAgainOnBack) {
  openDetail();
  http().reply(kMembers, members(3));
  tap("M2");
  settle();
  EXPECT_EQ(scene(), "lib.userpageCreate");
  back();
  settle();
  EXPECT_EQ(scene(), kGroupScene);
  EXPECT_TRUE(shows("DescriptionAboutGroup"));
  EXPECT_TRUE(shows("M2"));
  back();
  settle();
  EXPECT_FALSE(shows("DescriptionAboutGroup"));
  EXPECT_EQ(scene(), kGroupScene);
}

TEST_F(GroupDetail, LeavingWaitsForTheAnswerAndThenLeavesTheRoom) {
  openDetail();
  leave();
  settle();
  EXPECT_EQ(scene(), kGroupScene);
  EXPECT_EQ(http().last(kLeave).field("sid"), "40");
  get<groupspace::ClosespacelistModel>().updateRequired = false;
  http().last(kLeave).reply(Reply::success());
  settle();
  EXPECT_EQ(scene(), "home");
  EXPECT_TRUE(get<groupspace::ClosespacelistModel>().updateRequired);
  EXPECT_FALSE(shows("DescriptionAboutGroup"));
}

TEST_F(GroupDetail, ARefusedLeaveStaysInTheGroupAndSaysSo) {
  openDetail();
  leave();
  http().last(kLeave).reply(Reply::failure("space not found"));
  settle();
  EXPECT_TRUE(shows("LeaveFailed"));
  EXPECT_EQ(scene(), kGroupScene);
  EXPECT_TRUE(shows("DescriptionAboutGroup"));
}

TEST_F(GroupDetail, ALeaveAnsweredAfterTheSheetClosedLeavesOnlyTheRoom) {
  openDetail();
  leave();
  back();  // the menu
  back();  // the sheet
  settle();
  EXPECT_FALSE(shows("DescriptionAboutGroup"));
  http().last(kLeave).reply(Reply::success());
  settle();
  EXPECT_EQ(scene(), "home");
  // Nothing was left beyond the room: home's own bottom entry is still there.
  back();
  settle();
  EXPECT_EQ(scene(), "home");
}

TEST_F(GroupDetail, AnEditRedrawsTheSheetAndTheRoomAsTheSheetCloses) {
  openDetail(members(0));
  EXPECT_TRUE(shows(containing("（0）")));
  http().reply(kInfo, Json::parse(R"({"sid":"40","title":"Campers","detail":"","type":1,
    "style_name":"Forest"})"));
  tap("Edit");
  settle();
  tap("Campers");
  type("Hikers");
  tap("GroupEdit");
  tap("Save");
  http()
      .last("/closespace/update.php")
      .reply(Json::parse(R"({"result":"success","spaces":[{"sid":40,"type":1,"bgm":""}]})"));
  settle();
  EXPECT_TRUE(shows("Hikers"));
  EXPECT_TRUE(shows("DescriptionAboutGroup"));
  back();
  settle();
  EXPECT_TRUE(shows("Hikers"));
  EXPECT_EQ(get<ClosespaceModel>().data.at(SpaceId(40)).title, "Hikers");
}

TEST_F(GroupDetail, TheMemberListShowsEveryMemberAndClosesBeforeAPageOpens) {
  http().reply(kMembers, members(4));
  tap("members");
  settle();
  EXPECT_TRUE(shows("Member"));
  for (const char* name : {"M1", "M2", "M3", "M4"}) EXPECT_TRUE(shows(name)) << name;
  EXPECT_LT(find("M1").contentBounds().y, find("M4").contentBounds().y);
  tap("M3");
  settle();
  EXPECT_EQ(app().G.target_uid.back(), UserId(3));
  EXPECT_FALSE(shows("M1"));
}

TEST_F(GroupDetail, AMemberListClosedBeforeItsAnswerDrawsNothing) {
  http().stall(kMembers);
  tap("members");
  settle();
  back();
  settle();
  http().last(kMembers).reply(members(2));
  settle();
  EXPECT_FALSE(shows("M1"));
}

}  // namespace
}  // namespace vx::test

#include "groupspace/closespace_model.h"
#include "support/groups.h"
#include "support/media.h"

namespace vx::test {
namespace {

struct GroupDetail : JourneyTest {
  Json info(const Account& user) { return post(user, "/closespace/get_info.php", {{"sid", sid}}); }

  Phone& ann = newUser("Ann");
  Phone& ben = newUser("Ben");
  const std::string sid = newGroup(*this, ann, {ben}, "Campers");
};

TEST_F(GroupDetail, AnEditReachesBothMembersAndAMemberLeaves) {
  ann.openLink(groupLink(sid));
  ann.waitFor("Campers");
  settle();
  ann.tap("menuBtnBg.png");
  ann.waitFor("Ben");
  EXPECT_TRUE(ann.shows("Ann"));
  EXPECT_TRUE(ann.shows(containing("（2）")));

  ann.tap("Edit");
  ann.waitFor("GroupEdit");
  settle();
  ann.tap("name box");
  ann.type("Hikers");
  ann.tap("GroupEdit");
  ann.tap(containing("Theme"));
  ann.tap(nth(2, "theme"));
  ann.waitUntilGone("Spacetheme");
  settle();
  ann.tap("Groupphoto");
  ann.tap("ChooseFromAlbum");
  wait(200);
  ann.device().pick(ann.fileOutside("camp.png", png({800, 600}, {200, 120, 60})));
  wait(400);
  ann.tap("Save");
  ann.waitUntilGone("GroupEdit");
  EXPECT_TRUE(ann.shows("Hikers"));
  ann.back();
  ann.waitUntilGone("DescriptionAboutGroup");
  EXPECT_TRUE(ann.shows("Hikers"));

  const Json seen = info(ben);
  EXPECT_EQ(seen["title"].textOr(), "Hikers");
  EXPECT_EQ(seen["type"].intOr(), 3);
  EXPECT_NE(seen["icon"].textOr(),
            post(ben, "/users/show.php", {{"target_uid", ann.uid()}})["profile"]["userimage_url"]
                .textOr());

  ben.openLink(groupLink(sid));
  ben.waitFor("Hikers");
  settle();
  ben.tap("menuBtnBg.png");
  ben.waitFor("Ann");
  ben.tap("LeaveTheGroup");
  ben.tap(nth(1, "LeaveTheGroup"));
  ben.waitForScene("home");
  EXPECT_EQ(info(ann)["member_count"].intOr(), 1);
  EXPECT_EQ(info(ben)["result"].textOr(), "failure");
}

TEST_F(GroupDetail, ALeaveThatTheServerRefusesKeepsTheMemberInTheRoom) {
  ben.openLink(groupLink(sid));
  ben.waitFor("Campers");
  settle();
  ben.tap("menuBtnBg.png");
  ben.waitFor("Ann");
  post(ben, "/closespace/leave.php", {{"sid", sid}});
  ben.tap("LeaveTheGroup");
  ben.tap(nth(1, "LeaveTheGroup"));
  ben.waitFor("LeaveFailed");
  EXPECT_TRUE(ben.shows("DescriptionAboutGroup"));
  EXPECT_EQ(ben.scene(), "closeSpaceTweet");
}

TEST_F(GroupDetail, TheGroupsWhoseNoticesAreOnAreMarkedFromTheServer) {
  post(ann, "/closespace/push_setting.php", {{"sid", sid}});
  auto& groups = ann.app().get<groupspace::ClosespaceModel>();
  const SpaceId group(std::stoll(sid));
  EXPECT_FALSE(groups.checkNotification(group));
  groups.getNotification();
  settle();
  EXPECT_TRUE(groups.checkNotification(group));
  EXPECT_FALSE(ben.app().get<groupspace::ClosespaceModel>().checkNotification(group));
}

}  // namespace
}  // namespace vx::test

// The pages that the server's own screens open to make an open space or a group, and to change a
// group's settings.
#include "contracts/ui.h"
#include "openspace/room/room_scene.h"
#include "support/groups.h"
#include "support/journey.h"

namespace vx::test {
namespace {

// A server-sent popup with one button that opens `page`.
std::string popupTo(const char* page) {
  return Json::array(
             {Json::object({{"type", "text"},
                            {"x", 120},
                            {"y", 500},
                            {"width", 400},
                            {"height", 60},
                            {"text", "Settings"}}),
              Json::object({{"type", "action"},
                            {"x", 120},
                            {"y", 500},
                            {"width", 400},
                            {"height", 60},
                            {"action", Json::object({{"type", "scene"}, {"page", page}})}})})
      .dump();
}

struct SpacePages : JourneyTest {
  void openPortalRow(const std::string& detail) {
    ann.tap("icon/closespace.png");
    settle();
    ann.scrollTo(detail);
    ann.tap(detail);
    settle();
  }

  Phone& ann = newUser("Ann");
  Phone& ben = newUser("Ben");
};

TEST_F(SpacePages, ThePortalMakesAPlayOnlySpaceInWhichOthersOnlyListen) {
  openPortalRow("A room for all, or for listening only");
  ann.tap("name box");
  ann.type("Story time");
  ann.tap("accessIcon.png");
  ann.tap("PlayOnly_2");
  settle();
  ann.tap("Done2");
  wait(2000);
  ann.back();  // out of the share sheet
  ann.waitForScene(openspace::RoomScene::kName);

  const SpaceId sid = ann.app().G.openspace_id;
  const Json space = post(ben, "/openspace/get_info.php", {{"sid", sid.text()}});
  EXPECT_EQ(space["title"].textOr(), "Story time");
  EXPECT_EQ(space["permission"].textOr(), "2");
  const Json refusal = post(ben, "/openspace/post.php", {{"sid", sid.text()}, {"type", "0"}});
  EXPECT_EQ(refusal["reason"].textOr(), "owner only");
}

TEST_F(SpacePages, ThePortalMakesAGroupOfTheChosenMembersAndEntersIt) {
  follow(*this, ann, ben);
  openPortalRow("A room for the members you choose");
  ann.waitFor("1/20");
  ann.tap("Ben");
  ann.waitFor("2/20");
  ann.tap("Done");
  ann.waitForScene("closeSpaceTweet");
  settle();
  EXPECT_EQ(ann.app().G.nowPage, "closeSpaceTweet");

  const Json groups = post(ben, "/closespace/joined_spaces.php")["spaces"];
  ASSERT_EQ(groups.size(), 1U);
  EXPECT_EQ(groups.at(0)["sid"].id<SpaceId>(), ann.app().G.closespace_id);
}

TEST_F(SpacePages, TheSettingsPageChangesTheGroupLastEnteredForBothMembers) {
  const std::string sid = newGroup(*this, ann, {ben}, "Campers");
  ann.openLink(groupLink(sid));
  ann.waitFor("Campers");
  ann.back();
  ann.waitForScene("home");

  ann.get<contracts::Ui>().showLayout(popupTo("lib.editCloseSpacePage"));
  ann.tap("Settings");
  ann.waitFor("Campers");
  ann.tap("styleIcon.png");
  ann.waitFor("theme");
  settle();
  ann.tap("theme");
  settle();
  ann.tap("detailIcon.png");
  settle();
  ann.type("By the lake");
  ann.tap("Done");
  settle();
  ann.tap("Done2");
  ann.waitFor("GroupSaved");
  settle();
  EXPECT_EQ(ann.scene(), "home");

  const Json group = post(ben, "/closespace/get_info.php", {{"sid", sid}});
  EXPECT_EQ(group["detail"].textOr(), "By the lake");
  EXPECT_EQ(group["title"].textOr(), "Campers");
  EXPECT_NE(group["type"].intOr(), 1);
}

}  // namespace
}  // namespace vx::test

// Making and finding spaces.
#include "contracts/users.h"
#include "core/library.h"
#include "groupspace/closespace_model.h"
#include "groupspace/list/ended_spaces.h"
#include "openspace/list/ranking_page.h"
#include "openspace/room/room_scene.h"
#include "support/journey.h"
#include "support/journey_posts.h"

namespace vx::test {
namespace {

constexpr auto kRoom = openspace::RoomScene::kName;

TEST_F(JourneyTest, ANewOpenSpaceIsFoundOnTheTabAndEntered) {
  Phone& ann = newUser("Ann");
  Phone& ben = newUser("Ben");
  ann.tap("editedOpenSpaceBtn.png");
  ann.tap("name box");
  ann.type("Tea & 紅茶");
  ann.tap("Done2");
  ann.waitFor("dialog");
  ann.tap("Done2");
  wait(2000);
  ann.back();  // out of the share sheet
  ann.waitForScene(kRoom);

  EXPECT_FALSE(ben.shows("Tea & 紅茶"));
  ben.drag("matching/list.jpg", {0, 500});
  ben.tap("Tea & 紅茶");
  ben.waitForScene(kRoom);
  const SpaceId sid = ann.app().G.openspace_id;
  EXPECT_EQ(ben.app().G.openspace_id, sid);
  ann.waitFor("Ben");

  ann.back();
  ann.waitForScene("home");
  ann.waitFor("Tea & 紅茶");
}

TEST_F(JourneyTest, ThePortalLeadsIntoAnOpenSpace) {
  Phone& ann = newUser("Ann");
  const Json space = post(ann, "/openspace/new_spaces.php")["spaces"].at(0);
  ann.tap("icon/closespace.png");
  settle();
  ann.scrollTo(space["title"].textOr());
  ann.tap(space["title"].textOr());
  ann.waitForScene(kRoom);
  EXPECT_EQ(ann.app().G.openspace_id, space["sid"].id<SpaceId>());
}

TEST_F(JourneyTest, ANewGroupShowsEachMemberAnUnreadBadgeUntilTheyHaveBeenThere) {
  Phone& ann = newUser("Ann");
  Phone& ben = newUser("Ben");
  ben.tap("Group");
  post(ann, "/friendships/create.php", {{"my_uid", ann.uid()}, {"uid", ben.uid()}});
  ann.tap("Group");
  ann.tap("NewGroup_2");
  ann.tap("Ben");
  ann.tap("Done");
  ann.waitForScene(groupspace::kGroupScene);
  settle();
  ann.hold("recButton", 1500);

  ben.waitFor("unread badge");
  ben.drag({320, 500}, {0, 500});
  ben.tap("closePushIcon.png");
  ben.waitForScene(groupspace::kGroupScene);
  EXPECT_EQ(ben.app().G.closespace_id, ann.app().G.closespace_id);
  settle();
  ann.back();
  ann.waitForScene("home");
  settle();
  EXPECT_FALSE(ann.shows("unread badge")) << "her own post is no news to her";
  ben.hold("recButton", 1500);
  ann.waitFor("unread badge");

  ben.back();
  ben.waitForScene("home");
  ben.waitUntilGone("unread badge");
  // With nothing unread the row's badge keeps its place, all but invisible.
  ben.waitUntil([&] { return ben.find("unreadBadge").alpha() < 0.05; });
}

struct TimedSpace : JourneyTest {
  TimedSpace() : JourneyTest({.serverOptions = {"--timed-space", "60"}}) {}
};

TEST_F(TimedSpace, TwoSearchersMeetInARoomWhoseClockRunsOut) {
  Phone* const phones[] = {&newUser("Ann"), &newUser("Ben")};
  for (Phone* phone : phones) phone->tap("matching/list.jpg");
  for (Phone* phone : phones) phone->waitForScene(kRoom);
  EXPECT_EQ(phones[0]->app().G.openspace_id, phones[1]->app().G.openspace_id);

  // Short waits run ahead of the server's clock, so it is the phones' own that end the talk.
  for (int second = 0; second < 120 && !phones[0]->shows("00:01"); ++second) wait(1000);
  for (Phone* phone : phones) {
    EXPECT_EQ(phone->scene(), kRoom);
    EXPECT_TRUE(phone->shows(containing("00:0")));
  }
  for (Phone* phone : phones) phone->waitForScene("home");
}

TEST_F(JourneyTest, AnOwnersEndedSpacesPlayBackAndOnlyTheOwnerDeletesThem) {
  const Account eve = newAccount("Eve");
  const auto create = [&](const std::string& title) {
    return post(eve, "/openspace/create.php", {{"title", title}, {"type", "3"}})["sid"].textOr();
  };
  const std::string tea = create("Tea");
  for (int i = 0; i < 2; ++i) {
    post(eve, "/openspace/post.php",
         {{"sid", tea}, {"type", "0"}, {"status", uploadVoice(*this, eve, 2)}});
  }
  create("Cake");
  create("Now");
  const std::string first = core::basename(
      post(eve, "/openspace/get_tweets_num.php", {{"sid", tea}, {"num", "0"}})["tweets"]
          .at(0)["status"]
          .textOr());

  // Another user's list offers only sharing, and its spaces play through.
  Phone& ann = newUser("Ann");
  ann.get<contracts::Users>().openUserPage(UserId(std::stoll(eve.uid())));
  ann.scrollTo("AllPastspace");
  ann.tap("AllPastspace");
  ann.waitForScene(groupspace::kMySpaceManagePage);
  ann.waitFor("Cake");
  EXPECT_FALSE(ann.shows("Now"));
  ann.tap(nth(0, "menuBtn"));
  ann.waitFor("SpaceShare");
  EXPECT_FALSE(ann.shows("SpaceDelete"));
  ann.tap("Cancel");
  ann.waitUntilGone("SpaceShare");
  ann.wait(500);
  ann.tap("Tea");
  ann.waitForScene(kRoom);
  waitUntil([&] { return ann.speaker().isPlaying(first); });
  ann.back();
  ann.waitForScene(groupspace::kMySpaceManagePage);
  wait(500);
  EXPECT_FALSE(ann.speaker().isPlaying());

  // The owner deletes one; one that has gone meanwhile is refused, and the list shows the truth.
  Phone& owner = newUser(eve);
  owner.tap("leftMenuBtn.png");
  owner.wait(1000);
  owner.tap("leftMenu/MyEndedSpaces.png");
  owner.waitForScene(groupspace::kMySpaceManagePage);
  owner.waitFor("Cake");
  owner.tap(nth(0, "menuBtn"));
  owner.tap("SpaceDelete");
  owner.tap("Delete");
  owner.waitUntilGone("Cake");
  post(eve, "/openspace/destroy.php", {{"sid", tea}});
  owner.tap(nth(0, "menuBtn"));
  owner.tap("SpaceDelete");
  owner.tap("Delete");
  owner.waitFor("Failed");
  owner.waitFor("NoYourSpace");
}

TEST_F(JourneyTest, TheRankingFromTheSearchScreenOpensASpace) {
  Phone& ann = newUser("Ann");
  ann.tap("icon/leftMenuBtn.png");
  ann.wait(1000);
  ann.tap("Search");
  settle();  // the menu slides away as the search screen comes
  ann.tap("PopularSpace");
  ann.waitForScene(openspace::kRankingPage);
  const Json first = post(ann, "/openspace/ranking_spaces.php")["spaces"].at(0);
  ann.waitFor(first["title"].textOr());
  ann.tap(first["title"].textOr());
  ann.waitForScene(kRoom);
  EXPECT_EQ(ann.app().G.openspace_id, first["sid"].id<SpaceId>());
  ann.back();
  ann.waitForScene(openspace::kRankingPage);
  ann.waitFor(first["title"].textOr());
}

}  // namespace
}  // namespace vx::test

// The detail panel of an open space, with two users on one server: following the owner, the
// space's notices, sharing, posting the space into a group and entering the older room from there,
// and the owner's delete, which leads everyone out.
#include "openspace/older/older_room.h"
#include "openspace/room/room_scene.h"
#include "support/groups.h"
#include "support/journey_posts.h"

namespace vx::test {
namespace {

struct SpaceDetail : JourneyTest {
  void enter(Phone& phone) {
    phone.openLink("voxiro://open?page=openspace&status=" + sid);
    phone.waitForScene(openspace::RoomScene::kName);
    phone.settle();
  }
  void openPanel(Phone& phone) {
    phone.tap("detail");
    phone.waitFor("LinkToSpace");
    phone.settle();
  }
  Json facts(const Account& user) { return post(user, "/openspace/get_info.php", {{"sid", sid}}); }

  Phone& ann = newUser("Ann");
  Phone& ben = newUser("Ben");
  const std::string sid =
      post(ann, "/openspace/create.php", {{"title", "Tea"}, {"type", "3"}})["sid"].textOr();
};

TEST_F(SpaceDetail, AVisitorFollowsTheOwnerSwitchesTheNoticesAndShares) {
  enter(ben);
  openPanel(ben);
  EXPECT_TRUE(ben.shows("Tea"));
  EXPECT_TRUE(ben.shows("Ann"));
  EXPECT_TRUE(ben.shows("ReportInappropriate"));
  EXPECT_FALSE(ben.shows("DeleteSpace"));

  ben.tap("followOffBtn.png");
  ben.waitFor("followOnBtn.png");
  waitUntil([&] { return facts(ben)["following"].boolean() == true; });

  ben.tap("notifyIcon.png");
  ben.waitFor("notifyOnIcon.png");
  EXPECT_EQ(facts(ben)["is_notification"].intOr(), 1);
  ben.waitUntilGone("toast");
  ben.tap("notifyOnIcon.png");
  ben.waitFor("notifyIcon.png");
  EXPECT_EQ(facts(ben)["is_notification"].intOr(), 0);

  ben.tap("shareBtnBg.png");
  ben.waitFor("Twitter");
  ben.tap("Cancel");
  ben.waitUntilGone("Twitter");
  ben.back();
  ben.waitUntilGone("LinkToSpace");
  EXPECT_EQ(ben.scene(), openspace::RoomScene::kName);
}

TEST_F(SpaceDetail, TheSpaceGoesIntoAGroupWhereAMemberEntersTheOlderRoomAndTheOwnerDeletesIt) {
  const std::string group = newGroup(*this, ann, {ben}, "Campers");
  enter(ann);
  openPanel(ann);
  ann.tap("ToGroup");
  ann.waitFor("Campers");
  ann.settle();
  ann.tap("Campers");
  ann.waitFor("toast");
  const auto posts = [&] {
    return post(ben, "/closespace/get_tweets_desc.php", {{"sid", group}})["tweets"];
  };
  waitUntil([&] { return posts().size() == 1; });
  EXPECT_EQ(posts().at(0)["type"].intOr(), 4);
  EXPECT_EQ(posts().at(0)["status"].textOr(), sid);
  ann.back();
  ann.waitUntilGone("GroupList");

  // An answer to the link shows it again in its thread, as a reply cell.
  post(ann, "/closespace/post.php",
       {{"sid", group},
        {"type", "0"},
        {"status", uploadVoice(*this, ann, 1)},
        {"reply_to", posts().at(0)["tweet_id"].textOr()}});
  ben.openLink(groupLink(group));
  ben.waitFor("Tea");
  ben.waitFor("hiddenConversationBtn.png");
  ben.tap("hiddenConversationBtn.png");
  waitUntil([&] { return ben.count("Tea") == 2; });
  ben.settle();            // until the thread has unfolded
  ben.tap(nth(0, "Tea"));  // the thread lies under the answer, above the link itself
  ben.waitForScene(openspace::OlderRoom::kName);
  ben.waitFor("Tea");
  EXPECT_TRUE(ben.shows("recButton"));
  ben.back();
  ben.waitForScene("closeSpaceTweet");
  ben.back();
  ben.waitForScene("home");

  // The owner deletes the space with the visitor inside.
  enter(ben);
  ann.tap("DeleteSpace");
  ann.tap("Delete");
  ann.waitForScene("home");
  ben.waitForScene("home");
  EXPECT_FALSE(facts(ann)["pastlog_date"].textOr().empty());
}

}  // namespace
}  // namespace vx::test

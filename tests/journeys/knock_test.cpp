// A user in an open space calls a follower into it, who comes in from the notice.
#include "openspace/room/room_scene.h"
#include "support/journey_posts.h"

namespace vx::test {
namespace {

constexpr char kHead[] = "avatar/head.png";

struct Knock : JourneyTest {
  Knock() { post(ben, "/friendships/create.php", {{"my_uid", ben.uid()}, {"uid", ann.uid()}}); }

  void enter(Phone& phone) {
    phone.openLink("voxiro://open?page=openspace&status=" + sid);
    phone.waitForScene(openspace::RoomScene::kName);
    phone.settle();
  }

  Phone& ann = newUser("Ann");
  Phone& ben = newUser("Ben");
  const std::string sid =
      post(ann, "/openspace/create.php", {{"title", "Tea"}, {"type", "3"}})["sid"].textOr();
};

TEST_F(Knock, AFollowerIsCalledAndComesInFromTheNotice) {
  enter(ann);
  waitUntil([&] { return ann.count(kHead) == 1; });
  ann.tap("knock");
  ann.tap("Ben");
  ann.tap("knock/checkOn.png");
  ann.tap("knock/checkOff.png");
  ann.typeInto("knock_Message", "Tea?");
  ann.submit();
  ann.settle();
  ann.tap("knock/knock.png");
  ann.waitFor("knock_Sent");
  ann.waitUntilGone("knock/knock.png");
  ann.waitUntilGone("toast");

  // The drawer asks for newer notices every 30 seconds.
  ben.wait(30'000);
  ben.waitFor("notice badge");
  ben.settle();
  ben.tap("rightMenuBtn.png");
  // The knock's template is shown as it stands in every language.
  ben.tap("Annさんがあなたを呼んでいます！");
  ben.waitForScene(openspace::RoomScene::kName);
  waitUntil([&] { return ann.count(kHead) == 2 && ben.count(kHead) == 2; });

  // Ben stops following while the sheet is open, so the server refuses the knock that it has
  // already called sent.
  ann.tap("knock");
  ann.tap("knockRow");
  post(ben, "/friendships/destroy.php", {{"my_uid", ben.uid()}, {"uid", ann.uid()}});
  ann.tap("knock/knock.png");
  ann.waitFor("Failed");
  ann.waitUntilGone("knockRow");
  EXPECT_EQ(post(ann, "/knock/get_knock_users.php", {{"page", "1"}})["users"].size(), 0u);
}

}  // namespace
}  // namespace vx::test

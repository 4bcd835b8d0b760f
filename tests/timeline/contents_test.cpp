#include "contracts/notifications.h"
#include "timeline/contents/illust.h"
#include "timeline/fixture.h"
#include "timeline/replies/single_comment.h"

namespace vx::test {
namespace {

constexpr auto kTree = "/timeline/get_tree.php";
constexpr auto kIllust = "/timeline/get_illust.php";

struct Contents : HomeTest {};

TEST_F(Contents, ATreeOpensFromACardAndALateOneIsLaidOutNowhere) {
  openTimeline({post(7)});
  choose("ContentsTree");
  EXPECT_EQ(scene(), "Controller.contentsTree");
  EXPECT_EQ(http().last(kTree).field("mid"), "7");
  http().last(kTree).reply(R"([{"type":"text","text":"Answers","x":20,"y":20,"size":30}])");
  settle();
  EXPECT_TRUE(shows("Answers"));
  EXPECT_FALSE(get<contracts::Notifications>().stop);

  back();
  settle();
  open("Controller.contentsTree", Json::object({{"mid", 8}}));
  back();
  settle();
  http().last(kTree).reply(R"([{"type":"text","text":"Too late","x":20,"y":20,"size":30}])");
  settle();
  EXPECT_EQ(scene(), "home");
  EXPECT_FALSE(shows("Too late"));
  EXPECT_FALSE(get<contracts::Notifications>().stop);
}

// Pictures 1 to n; the fifth has a voice, and its picture is its `sub_status`.
Json illustrations(int n) {
  std::vector<Json> posts;
  for (int i = 1; i <= n; ++i) {
    const std::string url = "http://server.test/p" + std::to_string(i) + "-normal.png";
    posts.push_back(i == 5 ? post(i, {{"type", 3}, {"sub_status", url}})
                           : post(i, {{"type", 2}, {"status", url}}));
  }
  return Json::array(posts);
}

TEST_F(Contents, TilesNearTheWindowDownloadOnceAndAFailureWaitsForTheirReturn) {
  http().reply(kIllust, illustrations(60));
  for (int i = 1; i <= 60; ++i) {
    if (i != 2) http().serve("/p" + std::to_string(i) + "-normal.png", png({300, 300}));
  }
  http().stall("/p2-normal.png");
  open(timeline::Illust::kName);
  settle();
  EXPECT_EQ(http().count("/p5-normal.png"), 1);
  EXPECT_EQ(http().count("/p22-normal.png"), 1);  // found by the window check
  EXPECT_EQ(http().count("/p40-normal.png"), 0);
  EXPECT_EQ(http().count("/p2-normal.png"), 1);  // still on its way

  http().last("/p2-normal.png").reply(Reply::httpError(500));
  settle();
  EXPECT_EQ(http().count("/p2-normal.png"), 1);
  for (int i = 0; i < 4; ++i) flick({320, 1000}, {0, -1500});
  settle();
  EXPECT_EQ(http().count("/p58-normal.png"), 1);
  for (int i = 0; i < 4; ++i) flick({320, 300}, {0, 1500});
  settle();
  EXPECT_EQ(http().count("/p2-normal.png"), 2);
  EXPECT_EQ(http().count("/p1-normal.png"), 1);  // shown again from its file

  // A picture is as wide as its cell, from the cell's corner; a tap is announced with the post.
  const Rect first = find("p1-normal.png").contentBounds();
  EXPECT_NEAR(first.width, (W - 2) / 3, 0.01);
  EXPECT_NEAR(first.x, 0, 0.01);
  EXPECT_NEAR(find("p4-normal.png").contentBounds().y - first.y, W / 3, 0.01);
  std::optional<PostId> tapped;
  get<timeline::IllustView>().addEventListener<timeline::IllustView::TapImageEvent>(
      lifetime(), [&](const auto& event) { tapped = event.mid; });
  tap({W / 6, 300});
  settle();
  EXPECT_EQ(tapped, PostId(1));
  EXPECT_EQ(scene(), timeline::SingleComment::kName);
}

}  // namespace
}  // namespace vx::test

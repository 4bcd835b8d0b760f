#include "discovery/tag_timeline.h"

#include <gtest/gtest.h>

#include "contracts/discovery.h"
#include "discovery/message_tag_list.h"
#include "timeline/fixture.h"

namespace vx::test {
namespace {

constexpr char kTagSearch[] = "/timeline/tag_search.php";

Json page(const std::vector<Json>& posts, int sinceId, int maxId = 30) {
  return Json::object({{"messages", Json::array(posts)}, {"since_id", sinceId}, {"max_id", maxId}});
}

struct TagTimeline : AppTest {
  TagTimeline() { signIn(); }
  void openTag(const std::string& tag) {
    get<contracts::Discovery>().openTagTimeline(tag);
    settle();
  }
};

TEST_F(TagTimeline, ListsPagesAndStopsAtTheEnd) {
  Scope owner;
  int merges = 0;
  app().G.postEndedAction.add(owner, [&] { ++merges; });
  openTag("morning");
  EXPECT_TRUE(shows("morning"));
  SentRequest& first = http().last(kTagSearch);
  expectFieldOrder(first, {"token", "uid", "tag"});
  EXPECT_EQ(first.field("tag"), "morning");
  first.reply(page({post(30), post(29), post(28)}, 28));
  settle();
  EXPECT_TRUE(shows("post 30"));
  EXPECT_FALSE(shows("Images/image/nothingInfo.png"));

  drag(kMiddle, {0, -900});
  drag(kMiddle, {0, -900});
  SentRequest& older = http().last(kTagSearch);
  expectFieldOrder(older, {"token", "tag", "uid", "max_id", "last_id"});
  EXPECT_EQ(older.field("last_id"), "28");
  EXPECT_EQ(older.field("max_id"), "30");
  older.reply(page({post(27)}, 27));
  settle();
  scrollTo("post 27");
  EXPECT_EQ(merges, 2);

  // The same page again, as the server answers at the end, adds nothing.
  drag(kMiddle, {0, -900});
  drag(kMiddle, {0, -900});
  http().last(kTagSearch).reply(page({post(26)}, 27));
  settle();
  drag(kMiddle, {0, -900});
  EXPECT_FALSE(shows("post 26"));
  EXPECT_EQ(merges, 3) << "also after a page that adds nothing";
}

TEST_F(TagTimeline, NewerPostsGoOnTopAndADeletedOneLeaves) {
  const ScrollView view(stage().newGroup(), {.frame = {0, 150, W, app().H - 150}});
  discovery::TagTimeline list(app(), view, {});
  list.setTagTimeline("dawn");
  list.getNewestSpaces();  // nothing newer can be asked for before the first page
  EXPECT_EQ(http().count(kTagSearch), 0);
  list.firstTimeRequest([](bool) {});
  http().last(kTagSearch).reply(page({post(5)}, 5, 5));
  settle();
  list.getNewestSpaces();
  SentRequest& newer = http().last(kTagSearch);
  expectFieldOrder(newer, {"token", "max_id", "uid", "tag"});
  EXPECT_EQ(newer.field("max_id"), "5");
  newer.reply(page({post(6)}, 6, 6));
  settle();
  EXPECT_LT(find("post 6").contentBounds().y, find("post 5").contentBounds().y);
  list.deleteComment(PostId(6));
  settle();
  EXPECT_FALSE(shows("post 6"));
  EXPECT_TRUE(shows("post 5"));
}

TEST_F(TagTimeline, AnEmptyTagSaysSoAndALongOneIsCutOnlyInTheTitle) {
  const std::string lengthy(60, 'w');
  openTag(lengthy);
  EXPECT_TRUE(shows(containing("...")));
  EXPECT_EQ(http().last(kTagSearch).field("tag"), lengthy);
  http().last(kTagSearch).reply(page({}, 0));
  settle();
  EXPECT_TRUE(shows("Images/image/nothingInfo.png"));
  EXPECT_TRUE(shows("NoPostsWithTag"));
}

TEST_F(TagTimeline, TakesTheTagACardHandedOverWhenTheParamsHaveNone) {
  auto& discovery = get<contracts::Discovery>();
  discovery.tagParam = "evening";
  open(discovery::kMessageTagList);
  EXPECT_EQ(http().last(kTagSearch).field("tag"), "evening");
  EXPECT_TRUE(discovery.tagParam.empty());

  discovery.tagParam = "kept";
  openTag("night");
  EXPECT_EQ(http().last(kTagSearch).field("tag"), "night");
  EXPECT_EQ(discovery.tagParam, "kept");
}

TEST_F(TagTimeline, ATagOnAHomeCardOpensItsTimeline) {
  http().replyOnce(kFeed,
                   feed({post(9, {{"tags", Json::array({Json::object({{"title", "rain"}})})}})}));
  open("home", Json::object({{"showTab", 3}}));
  settle();
  tap("rain");
  settle();
  EXPECT_EQ(http().last(kTagSearch).field("tag"), "rain");
}

}  // namespace
}  // namespace vx::test

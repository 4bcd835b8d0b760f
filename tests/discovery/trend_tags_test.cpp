#include <gtest/gtest.h>

#include "discovery/tag_sign_page.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

constexpr char kRecommend[] = "/messagetag/recommend.php";
constexpr char kSearch[] = "/messagetag/tag_search.php";

Json category(const char* title, std::vector<Json> tags) {
  const Json data = Json::array(tags);
  return Json::object({{"title", title}, {"color", Json::array({10, 20, 30})}, {"data", data}});
}

struct TrendTags : AppTest {
  TrendTags() {
    signIn();
    open(discovery::kTagSignPage);
  }
  double topOf(const char* text) { return find(text).contentBounds().y; }
};

TEST_F(TrendTags, LaysOutCategoriesInRowsOfFour) {
  expectFieldOrder(http().last(kRecommend), {"token", "uid", "language"});
  http()
      .last(kRecommend)
      .reply(Json::array({category("First", {"a1", "a2", "a3", "a4", "a5"}), category("Empty", {}),
                          category("Third", {"c1"})}));
  settle();
  EXPECT_NEAR(topOf("a5") - topOf("a1"), 64, 1);
  // Each band follows 11 under what came before it: two rows of chips, or a band alone.
  EXPECT_NEAR(topOf("Third") - topOf("Empty"), 61, 1);
  EXPECT_GT(topOf("Empty"), topOf("a5"));
}

TEST_F(TrendTags, SearchesByAWordAndShowsOnlyTheLatestAnswer) {
  http().last(kRecommend).reply(Json::array({category("First", {"a1"})}));
  settle();
  type("rain day");
  tap("Search");
  SentRequest& slow = http().last(kSearch);
  EXPECT_EQ(slow.field("word"), "rain+day");
  // The loading box covers the button, but not the keyboard's own search key.
  type("");
  submit();
  EXPECT_EQ(http().count(kRecommend), 2);  // an empty field shows the recommended tags again
  http().last(kRecommend).reply(Json::array({category("Fresh", {"b1"})}));
  slow.reply(Json::object({{"tags", Json::array({Json::object({{"tag", "late"}})})}}));
  settle();
  EXPECT_TRUE(shows("b1"));
  EXPECT_FALSE(shows("late"));
}

TEST_F(TrendTags, NothingFoundSaysSoAndAChipOpensTheWholeTag) {
  http().last(kRecommend).reply(Json::array({}));
  settle();
  // The picture in the middle of the page, the words 300 under it.
  const Point picture = find("Images/image/nothingInfo.png").contentBounds().center();
  EXPECT_NEAR(picture.y, app().H / 2, 1);
  EXPECT_NEAR(find("YourSearchReturnedZeroResults_2").contentBounds().center().y - picture.y, 300,
              1);

  const std::string lengthy(40, 'q');
  type("q");
  tap("Search");
  http().last(kSearch).reply(
      Json::object({{"tags", Json::array({Json::object({{"tag", lengthy}})})}}));
  settle();
  EXPECT_FALSE(shows("Images/image/nothingInfo.png"));
  tap(containing("q..."));
  settle();
  EXPECT_EQ(http().last("/timeline/tag_search.php").field("tag"), lengthy);
}

}  // namespace
}  // namespace vx::test

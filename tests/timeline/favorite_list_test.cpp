// The favourites' list on its own, for what its page does not ask of it.
#include "platform/display/scroll_view.h"
#include "support/test_app.h"
#include "timeline/favorites/favorite_model.h"

namespace vx::test {
namespace {

using timeline::FavoriteKind;
using timeline::FavoriteModel;

constexpr auto kSpacePosts = "/openspace/get_favorite_tweets.php";

// Voices of a space under the keys given, newest first.
Json spacePage(const std::vector<int>& ids) {
  std::vector<Json> posts;
  for (const int id : ids) {
    posts.push_back(Json::object({{"tweet_id", id},
                                  {"type", 0},
                                  {"duration", 2},
                                  {"status", "http://server.test/voice.m4a"},
                                  {"user_id", 2},
                                  {"user_name", "Ben"}}));
  }
  return Json::object({{"tweets", Json::array(posts)},
                       {"max_id", ids.empty() ? 0 : ids.front()},
                       {"since_id", ids.empty() ? 0 : ids.back()},
                       {"last_id", 0}});
}

struct FavoriteList : AppTest {
  FavoriteList() {
    signIn();
    http().serve("/voice.m4a", toneM4a(2));
  }

  std::vector<std::int64_t> keys() const {
    std::vector<std::int64_t> keys;
    for (const auto& entry : list.cells()) keys.push_back(entry.cid.value);
    return keys;
  }

  ScrollView view{stage().newGroup(), {.frame = {0, 150, W, app().H - 150}}};
  FavoriteModel list{app(), view, UserId(1), FavoriteKind::openspace};
};

TEST_F(FavoriteList, NewerPostsComeAboveAndTheOldestNewVoicePlays) {
  Scope owner;
  int merges = 0;
  app().G.postEndedAction.add(owner, [&] { ++merges; });
  list.getNewestSpaces();  // before a first page there is nothing to be newer than
  EXPECT_EQ(http().count(kSpacePosts), 0);
  http().replyOnce(kSpacePosts, spacePage({10, 9}));
  list.firstTimeRequest([](bool) {});
  settle();
  const double nine = list.cells()[1].cell.group.y();

  http().replyOnce(kSpacePosts, spacePage({12, 11, 10}));
  list.getNewestSpaces();
  SentRequest& newer = http().last(kSpacePosts);
  expectFieldOrder(newer, {"token", "uid", "language", "target_uid", "since_id", "max_id"});
  EXPECT_EQ(newer.field("max_id"), "10");
  settle();
  EXPECT_EQ(keys(), (std::vector<std::int64_t>{12, 11, 10, 9}));
  // The two new rows push the old ones down by their height.
  const double pushed = list.cells()[2].y;
  EXPECT_EQ(list.cells()[3].cell.group.y(), nine + pushed);
  EXPECT_EQ(speaker().timesPlayed(), 1);  // key 11, the older of the two
  EXPECT_EQ(merges, 2);

  http().replyOnce(kSpacePosts, spacePage({12}));
  list.getNewestSpaces();
  settle();
  EXPECT_EQ(keys().size(), 4U);
  EXPECT_EQ(merges, 3) << "also after a merge that keeps nothing";
}

// A voice that comes without any id is still listed, under the key 0 written back into it.
TEST_F(FavoriteList, AVoiceWithoutAnIdIsListedUnderNought) {
  Json page = spacePage({9});
  page = page.with("tweets", Json::array({page["tweets"].at(0).with("tweet_id", Json())}));
  http().replyOnce(kSpacePosts, page);
  list.firstTimeRequest([](bool) {});
  settle();
  ASSERT_EQ(list.cells().size(), 1U);
  EXPECT_EQ(list.cells()[0].cid.value, 0);
  EXPECT_EQ(list.cells()[0].data->original_mid.value, 0);
}

// The hook runs after each page that brought posts, and not after an empty one.
TEST_F(FavoriteList, TheEndHookFollowsEachPageThatBringsPosts) {
  int ran = 0;
  list.setCommentEndAction = [&] { ++ran; };
  http().replyOnce(kSpacePosts, spacePage({10, 9}));
  list.firstTimeRequest([](bool) {});
  settle();
  EXPECT_EQ(ran, 1);
  http().replyOnce(kSpacePosts, spacePage({}));
  list.moreRequest();
  settle();
  EXPECT_EQ(ran, 1);
  http().replyOnce(kSpacePosts, spacePage({8}));
  list.moreRequest();
  settle();
  EXPECT_EQ(ran, 2);
}

}  // namespace
}  // namespace vx::test

#include <gmock/gmock.h>

#include "core/scene_library.h"
#include "postcells/set_comment.h"
#include "support/test_app.h"
#include "timeline/card/post_card.h"
#include "timeline/card/timeline_comment_view.h"
#include "users/favorites/favorite_voice_page.h"

namespace vx::test {
namespace {

using testing::ElementsAre;

constexpr auto kCards = "/timeline/get_favorites.php";
constexpr auto kSpacePosts = "/openspace/get_favorite_tweets.php";
constexpr auto kPlay = "Btn/normalLongPlayBtn.png";

// Timeline posts of user 2 under the keys given, newest first.
Json cardPage(const std::vector<int>& ids) {
  std::vector<Json> posts;
  for (const int id : ids) {
    posts.push_back(Json::object({{"mid", id},
                                  {"original_mid", id},
                                  {"type", 0},
                                  {"status", "http://server.test/voice.m4a"},
                                  {"user_id", 2},
                                  {"user_name", "Ben"},
                                  {"comment", "post " + std::to_string(id)}}));
  }
  const int last = ids.empty() ? 0 : ids.back();
  return Json::object({{"tweets", Json::array(posts)}, {"max_id", last}, {"last_id", last}});
}

// Voices of a space. Their `mid` differs from their key.
Json spacePage(const std::vector<int>& ids) {
  std::vector<Json> posts;
  for (const int id : ids) {
    posts.push_back(Json::object({{"tweet_id", id},
                                  {"mid", id + 100},
                                  {"type", 0},
                                  {"duration", 2},
                                  {"status", "http://server.test/voice.m4a"},
                                  {"user_id", 2},
                                  {"user_name", "Ben"}}));
  }
  return Json::object({{"tweets", Json::array(posts)}, {"max_id", 0}, {"last_id", 0}});
}

struct Favorites : AppTest {
  Favorites() {
    signIn();
    http().serve("/voice.m4a", toneM4a(2));
  }

  void openPage(UserId uid = UserId(1)) {
    app().G.target_uid = {uid};
    open(users::kFavoriteVoicePage);
    settle();
  }

  void openSpaces(const Json& page) {
    openPage();
    http().replyOnce(kSpacePosts, page);
    tap("Space");
    settle();
  }

  double yOf(const Target& what) { return find(what).contentBounds().y; }
};

TEST_F(Favorites, OlderPagesComeOneAtATimeWithoutRepeats) {
  http().replyOnce(kCards, cardPage({30, 29, 28, 27, 26, 25}));
  openPage();
  EXPECT_EQ(http().last(kCards).field("target_uid"), "1");
  EXPECT_FALSE(http().last(kCards).has("max_id"));

  for (int i = 0; i < 3; ++i) flick({320, 900}, {0, -3000});
  ASSERT_EQ(http().pending(kCards).size(), 1u);
  SentRequest& older = *http().pending(kCards).front();
  EXPECT_EQ(older.field("last_id"), "25");
  EXPECT_FALSE(older.has("since_id"));
  older.reply(cardPage({25, 24}));  // the server's list moved on by one
  settle();
  scrollTo("post 24");

  // An empty page leaves the list as it is, and the next pull asks again.
  http().replyOnce(kCards, cardPage({}));
  for (int i = 0; i < 3; ++i) flick({320, 900}, {0, -3000});
  settle();
  EXPECT_FALSE(shows("NoVoices"));
  EXPECT_EQ(http().count(kCards), 4);
  EXPECT_EQ(http().pending(kCards).size(), 1u);
}

TEST_F(Favorites, AnotherUsersEmptyListHasNoButtonAndOnesOwnLeadsHome) {
  http().reply(kCards, cardPage({}));
  openPage(UserId(2));
  EXPECT_TRUE(shows("NoVoices"));
  EXPECT_FALSE(shows("GoToTimeline"));

  openPage();
  http().replyOnce(kSpacePosts, spacePage({}));
  tap("Space");
  settle();
  tap("GoToSpacesList");
  waitForScene("home");
}

// The back button takes 120 by the status bar + 100; the empty state stands in the list, from the
// list's top at 150; the stop button hangs 122 above the screen's bottom with its picture 20 below
// its top.
TEST_F(Favorites, ThePageItsEmptyStateAndTheStopButtonStandAsDrawn) {
  http().reply(kCards, cardPage({}));
  openPage();
  EXPECT_EQ(find("back").contentBounds(), Rect(0, 0, 120, SH + 100));
  const double icon = 150 + SH + 150;
  const std::vector<std::pair<Target, Point>> centres{
      {"message/noTweetIcon.png", {W / 2, icon}},
      {"NoVoices", {W / 2, icon + 260}},
      {"VoiceThatYouFavoritedIsDisplayedHere", {W / 2, icon + 335}},
      {"GoToTimeline", {W / 2, icon + 480}},
  };
  for (const auto& [what, centre] : centres) {
    EXPECT_NEAR(find(what).contentBounds().center().x, centre.x, 0.5);
    EXPECT_NEAR(find(what).contentBounds().center().y, centre.y, 0.5);
  }
  // It scrolls with the list.
  drag({320, 900}, {0, -40});
  EXPECT_LT(find("NoVoices").contentBounds().center().y, icon + 260);

  openSpaces(spacePage({9, 10}));
  tap(nth(0, kPlay));
  wait(150);
  const Rect stop = find("openspace/autoPlayStop.png").contentBounds();
  EXPECT_NEAR(stop.center().x, W / 2, 0.5);
  EXPECT_NEAR(stop.y, app().H - 122 + 20, 0.5);
}

TEST_F(Favorites, ADeletedRowIsFoundByEitherIdAndTheRowsBelowCloseUp) {
  openSpaces(spacePage({9, 10, 5}));
  const double top = yOf(nth(0, kPlay));
  const double second = yOf(nth(1, kPlay));
  auto& cells = get<postcells::SetComment>();
  cells.deleteAction(PostId(110));  // the `mid` of the row under key 10
  settle();
  EXPECT_EQ(count(kPlay), 2);
  EXPECT_EQ(yOf(nth(0, kPlay)), top);
  EXPECT_EQ(yOf(nth(1, kPlay)), second);
}

TEST_F(Favorites, TheNextLargerKeyPlaysOnAndAnotherListTakesTheHooks) {
  openSpaces(spacePage({10, 9, 30}));
  tap(nth(1, kPlay));  // key 9
  wait(2500);
  EXPECT_EQ(speaker().timesPlayed(), 2);  // then key 10
  wait(2500);
  EXPECT_EQ(speaker().timesPlayed(), 3);  // then 30, the last
  wait(2500);
  EXPECT_EQ(speaker().timesPlayed(), 3);

  // The timeline tab's list replaces the space list, whose hooks then do nothing.
  http().replyOnce(kCards, cardPage({}));
  tap("Timeline");
  settle();
  auto& cells = get<postcells::SetComment>();
  EXPECT_FALSE(cells.playerStopAction);
  EXPECT_FALSE(cells.deleteAction);
}

TEST_F(Favorites, TimelineCardsStandSixteenApart) {
  const Json page = cardPage({3, 2, 1});
  http().replyOnce(kCards, page);
  openPage();
  const double height = timeline::PostCard(app(), PostRecord::read(page["tweets"].at(0))).height();
  EXPECT_EQ(yOf("post 2") - yOf("post 3"), height + 16);
}

TEST_F(Favorites, ACardPlayingWhenThePageIsLeftStops) {
  http().replyOnce(kCards, cardPage({3, 2, 1}));
  openPage();
  wait(1000);
  ASSERT_TRUE(speaker().isPlaying());
  back();
  settle();
  EXPECT_FALSE(speaker().isPlaying());
}

TEST_F(Favorites, TimelinePostsPlayAsCardsAndADeletedCardLeavesNoGap) {
  http().replyOnce(kCards, cardPage({3, 2, 1}));
  openPage();
  wait(1000);
  EXPECT_GE(speaker().timesPlayed(), 1);
  const double second = yOf("post 2");
  get<timeline::TimelineCommentView>().dispatchEvent(
      timeline::CardEvent{.name = timeline::CardEvent::Name::deleted,
                          .data = PostRecord::read(cardPage({2})["tweets"].at(0))});
  settle();
  EXPECT_FALSE(shows("post 2"));
  EXPECT_EQ(yOf("post 1"), second);
}

}  // namespace
}  // namespace vx::test

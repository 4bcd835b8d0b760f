#include <gtest/gtest.h>

#include "discovery/search/hot_user_page.h"
#include "discovery/search/search_lists.h"
#include "discovery/search/search_page.h"
#include "openspace/list/openspacelist_model.h"
#include "platform/display/input.h"
#include "platform/display/node.h"
#include "support/test_app.h"
#include "ui/palette.h"

namespace vx::test {
namespace {

constexpr char kUsers[] = "/users/search.php";
constexpr char kTags[] = "/messagetag/tag_search.php";
constexpr char kSpaces[] = "/openspace/new_spaces.php";
constexpr char kPast[] = "/openspace/past_spaces.php";

Json user(int uid, const Json::Members& changes = {}) {
  Json row = Json::object({{"uid", uid},
                           {"name", "User " + std::to_string(uid)},
                           {"alias", "user" + std::to_string(uid)},
                           {"userimage", "http://server.test/u.png"},
                           {"following", 0}});
  for (const auto& [key, value] : changes) row = row.with(key, value);
  return row;
}

struct SearchLists : AppTest {
  SearchLists() { signIn(); }
};

TEST_F(SearchLists, UsersComeOnceAndTheCursorEndsThePaging) {
  std::vector<std::vector<int>> heard;
  const auto note = [&heard](const std::vector<discovery::UserCellRecord>& data) {
    std::vector<int> uids;
    for (const auto& user : data) uids.push_back(int(user.uid.value));
    heard.push_back(uids);
  };
  app().runtime().addEventListener<discovery::UsersFirstEvent>(
      lifetime(), [note](const discovery::UsersFirstEvent& e) { note(e.data); });
  app().runtime().addEventListener<discovery::UsersMoreEvent>(
      lifetime(), [note](const discovery::UsersMoreEvent& e) { note(e.data); });

  discovery::UserlistModel users(app());
  users.first();
  EXPECT_FALSE(http().last(kUsers).has("word"));
  users.init();  // the answer to a question asked before counts no more
  http().last(kUsers).reply(Json::object({{"users", Json::array({user(9)})}, {"cursor", "c0"}}));
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(users.hasMore());

  users.setSearchWord("a b\né");
  users.first();
  EXPECT_EQ(http().last(kUsers).field("word"), "a+b%0D%0A%C3%A9");
  EXPECT_FALSE(http().last(kUsers).has("cursor"));
  http().last(kUsers).reply(
      Json::object({{"users", Json::array({user(1), user(2)})}, {"cursor", "c1"}}));
  users.more();
  expectFieldOrder(http().last(kUsers), {"token", "uid", "language", "cursor", "word"});
  EXPECT_EQ(http().last(kUsers).field("cursor"), "c1");
  http().last(kUsers).reply(Json::object({{"users", Json::array({user(2), user(3)})}}));
  users.more();
  http().last(kUsers).reply(Json::object({{"users", Json::array({user(3)})}}));
  EXPECT_EQ(heard, (std::vector<std::vector<int>>{{1, 2}, {3}}));
  EXPECT_EQ(users.records().size(), 3u);
  const int asked = http().count(kUsers);
  users.more();  // the last answer had no cursor
  EXPECT_EQ(http().count(kUsers), asked);
}

TEST_F(SearchLists, TagsAndPastSpacesKeepTheirLastPage) {
  std::vector<std::size_t> tagAnswers;
  app().runtime().addEventListener<discovery::TagsMoreEvent>(
      lifetime(), [&](const discovery::TagsMoreEvent& e) { tagAnswers.push_back(e.data.size()); });
  discovery::TaglistModel tags(app());
  tags.setSearchWord("rain");
  tags.first();
  const Json walking = Json::object({{"tag", "walking"}});
  http().last(kTags).reply(Json::object({{"tags", Json::array({walking})}, {"next_page", 0}}));
  for (int i = 0; i < 2; ++i) {
    tags.more();  // a page of 0 is still a page, and one left out keeps the one before
    expectFieldOrder(http().last(kTags), {"token", "uid", "language", "page", "word"});
    EXPECT_EQ(http().last(kTags).field("page"), "0");
    http().last(kTags).reply(Json::object({{"tags", Json::array({walking})}}));
  }
  EXPECT_EQ(tagAnswers, (std::vector<std::size_t>{0, 0}));
  EXPECT_EQ(tags.records().size(), 1u);

  discovery::PastspacelistModel past(app());
  past.setSearchWord("rain");
  past.first(5);
  expectFieldOrder(http().last(kPast), {"token", "uid", "language", "sort", "word", "count"});
  EXPECT_EQ(http().last(kPast).field("sort"), "login");
  http().last(kPast).reply(Json::object({{"spaces", Json::array()}, {"next_page", 0}}));
  past.more();
  expectFieldOrder(http().last(kPast), {"token", "uid", "language", "sort", "page", "word"});
  EXPECT_EQ(http().last(kPast).field("sort"), "new");
  EXPECT_EQ(http().last(kPast).field("page"), "0");
}

TEST_F(SearchLists, AModelAsksForTheHotUsersOnce) {
  using Type = discovery::HotUsersEvent::Type;
  std::vector<Type> types;
  app().runtime().addEventListener<discovery::HotUsersEvent>(
      lifetime(), [&](const discovery::HotUsersEvent& e) { types.push_back(e.type); });
  const auto hot = Json::array({Json::object({{"uid", 4}, {"username", "Hot"}})});
  http().reply("/friendships/get_hot_list.php", hot);
  discovery::UserlistModel users(app());
  users.getHotUser();
  settle();
  users.getHotUser();
  EXPECT_EQ(http().count("/friendships/get_hot_list.php"), 1);
  discovery::UserlistModel another(app());
  another.getHotUser();
  settle();
  EXPECT_EQ(http().count("/friendships/get_hot_list.php"), 2);
  EXPECT_EQ(types, (std::vector{Type::server, Type::chache, Type::server}));
}

struct SearchScreen : AppTest {
  SearchScreen() {
    signIn();
    http().serve("http://server.test/u.png", "");
    open(discovery::kSearchPage);
  }
  void typeWord(const std::string& word) {
    type(word);
    settle();
  }
};

TEST_F(SearchScreen, TheWordRowsComeAndGoWithTheWord) {
  EXPECT_TRUE(shows("PopularAccounts"));
  typeWord("50% $title [x]");
  EXPECT_TRUE(shows(containing("50% $title [x]")));
  EXPECT_TRUE(shows(containing("Search_People")));
  EXPECT_FALSE(shows("PopularAccounts"));
  typeWord("");
  EXPECT_TRUE(shows("PopularAccounts"));
  EXPECT_EQ(http().count(), 0);
}

TEST_F(SearchScreen, EachShortcutOpensItsPage) {
  for (const auto& [label, scene] : {std::pair{"PopularAccounts", "leftMenu_lib.userSearchPage"},
                                     std::pair{"PopularSpace", "leftMenu_lib.rankingPage"},
                                     std::pair{"TrendTags", "leftMenu_lib.tagSignPage"}}) {
    tap(label);
    settle();
    EXPECT_FALSE(shows("res_PageNotFound")) << label;
    EXPECT_EQ(app().scenes().getCurrentSceneName(), scene);
    back();
    settle();
    EXPECT_EQ(app().scenes().getCurrentSceneName(), discovery::kSearchPage);
  }
}

TEST_F(SearchScreen, AllKindsAskInOrderAndOnlyTheScreensOwnAnswersCount) {
  typeWord("rain day");
  tap(containing("Search everything"));
  ASSERT_EQ(http().count(), 4);
  const auto sent = http().sent();
  EXPECT_EQ(sent[0]->path, kUsers);
  EXPECT_EQ(sent[1]->path, kTags);
  EXPECT_EQ(sent[2]->path, kSpaces);
  EXPECT_EQ(sent[3]->path, kPast);
  expectFieldOrder(*sent[0], {"token", "uid", "language", "word"});
  expectFieldOrder(*sent[2], {"token", "uid", "language", "word", "sort"});
  expectFieldOrder(*sent[3], {"token", "uid", "language", "sort", "word"});
  EXPECT_EQ(sent[0]->field("word"), "rain+day");
  EXPECT_TRUE(shows("loading"));
  // The box stands 80 below the middle of the screen; its word is in its lower half.
  EXPECT_NEAR(find("Loading").contentBounds().center().y, app().H / 2 + 80 + 54, 1);

  // Another screen's list of live spaces answers too: it is not this screen's.
  get<openspace::OpenspacelistModel>().first();
  http().last(kSpaces).reply(Json::object({{"spaces", Json::array()}}));

  sent[0]->reply(Json::object({{"users", Json::array({user(5), user(1)})}}));
  sent[1]->reply(Json::object({{"tags", Json::array()}}));
  sent[2]->reply(Json::object({{"spaces", Json::array()}}));
  sent[3]->reply(Json::object({{"spaces", Json::array()}}));
  settle();
  EXPECT_TRUE(shows("User 5"));
  EXPECT_FALSE(shows("YourSearchReturnedZeroResults"));
  EXPECT_FALSE(shows("loading"));
  // The own row has no toggle.
  EXPECT_EQ(count("Images/follow/followOffBtn.png"), 1);

  tap("User 5");
  settle();
  EXPECT_EQ(app().G.target_uid.back(), UserId(5));
}

TEST_F(SearchScreen, ARequestThatIsGivenUpTakesTheIndicatorAway) {
  // Each kind's first page, given up.
  const std::pair<const char*, const char*> kinds[] = {{"Search_People", kUsers},
                                                       {"Search_Tags", kTags},
                                                       {"Search_Spaces", kSpaces},
                                                       {"Search_PastSpaces", kPast}};
  for (const auto& [row, path] : kinds) {
    SCOPED_TRACE(path);
    typeWord(path);
    http().fail(path);
    tap(containing(row));
    EXPECT_TRUE(shows("loading"));
    waitUntilGone("loading");
    // No answer came, so nothing says that there was nothing.
    EXPECT_FALSE(shows("YourSearchReturnedZeroResults"));
    http().reply(path, Reply::success());
    tap("Refresh");
    settle();
  }

  // The next pages of all four, given up.
  typeWord("rain");
  tap(containing("Search everything"));
  http().last(kUsers).reply(Json::object({{"users", Json::array({user(5)})}, {"cursor", "c"}}));
  http().last(kTags).reply(
      Json::object({{"tags", Json::array({Json::object({{"tag", "rainy"}})})}, {"next_page", 2}}));
  http().last(kSpaces).reply(Json::object({{"spaces", Json::array()}, {"next_page", 2}}));
  http().last(kPast).reply(Json::object({{"spaces", Json::array()}, {"next_page", 2}}));
  settle();
  EXPECT_FALSE(shows("loading"));
  for (const char* path : {kUsers, kTags, kSpaces, kPast}) http().fail(path);
  drag({320, 800}, {0, -600});
  EXPECT_TRUE(shows("loading"));
  EXPECT_EQ(http().last(kUsers).field("cursor"), "c");
  EXPECT_EQ(http().last(kPast).field("page"), "2");
  waitUntilGone("loading");
}

TEST_F(SearchScreen, ARowGrowsWithItsBioAndCutsALongName) {
  typeWord("w");
  tap(containing("Search_People"));
  const std::string longName(40, 'N');
  http().last(kUsers).reply(
      Json::object({{"users", Json::array({user(5, {{"profile", std::string(300, 'w')}}),
                                           user(6, {{"name", longName}}), user(7)})}}));
  settle();
  // A bio of three lines and more adds 84 to the row's 140; none adds nothing.
  EXPECT_EQ(find("@user6").contentBounds().y - find("@user5").contentBounds().y, 224);
  EXPECT_EQ(find("@user7").contentBounds().y - find("@user6").contentBounds().y, 140);
  EXPECT_FALSE(shows(longName));
  EXPECT_TRUE(shows(containing("NNN...")));
}

TEST_F(SearchScreen, AOneKindSearchWithoutRecordsSaysSoOnceAndTheEndSendsNothing) {
  typeWord("zzz");
  tap(containing("Search_Tags"));
  http().last(kTags).reply(Json::object({{"tags", Json::array()}}));
  settle();
  EXPECT_TRUE(shows("YourSearchReturnedZeroResults"));

  typeWord("walk");
  tap(containing("Search_Tags"));
  http().last(kTags).reply(
      Json::object({{"tags", Json::array({Json::object({{"tag", "walking"}})})}}));
  settle();
  EXPECT_TRUE(shows("walking"));
  const int before = http().count();
  drag({320, 800}, {0, -600});
  settle();
  // No next page was given, so nothing goes out and no indicator is left.
  EXPECT_EQ(http().count(), before);
  EXPECT_FALSE(shows("loading"));
  tap("walking");
  settle();
  EXPECT_EQ(http().last("/timeline/tag_search.php").field("tag"), "walking");
}

TEST_F(SearchScreen, ResultsAndTheirAbsenceStandOnThePagesGroundDownToTheBottom) {
  const auto groundAt = [this](Point point) {
    for (const DisplayObject& object : stage().input().targetsAt(point)) {
      const auto* shape = std::get_if<ShapeContent>(&object.node()->content);
      if (shape && shape->fill.a > 0) return shape->fill;
    }
    return kClear;
  };
  const Point belowTheRows{W / 2, app().H - 60};
  for (const bool found : {true, false}) {
    typeWord(found ? "walk" : "zzz");
    tap(containing("Search_Tags"));
    const Json tags = found ? Json::array({Json::object({{"tag", "walking"}})}) : Json::array();
    http().last(kTags).reply(Json::object({{"tags", tags}}));
    settle();
    EXPECT_EQ(shows("walking"), found);
    EXPECT_EQ(groundAt(belowTheRows), ui::kBackground);
  }
}

TEST_F(SearchScreen, CancelLeavesAndForgetsTheWord) {
  app().G.target_uid = {UserId(3)};
  typeWord("x");
  tap("Cancel");
  settle();
  EXPECT_TRUE(app().G.searchWord.empty());
  EXPECT_TRUE(app().G.target_uid.empty());
  EXPECT_NE(app().scenes().getCurrentSceneName(), discovery::kSearchPage);
}

}  // namespace
}  // namespace vx::test

namespace vx::test {
namespace {

struct HotUsers : AppTest {
  HotUsers() {
    signIn();
    http().serve("http://server.test/u.png", "");
  }
};

TEST_F(HotUsers, EachEntryAsksAgainAndShowsWhomTheUserFollows) {
  const auto hot = [](int uid, bool followed) {
    return Json::object({{"uid", uid},
                         {"username", "Hot " + std::to_string(uid)},
                         {"alias", "hot" + std::to_string(uid)},
                         {"profile", uid == 4 ? std::string(200, 'w') : ""},
                         {"userimage_url", "http://server.test/u.png"},
                         {"is_followed", followed}});
  };
  open(discovery::kHotUser);
  EXPECT_TRUE(shows("loading"));
  http()
      .last("/friendships/get_hot_list.php")
      .reply(Json::array({hot(4, true), hot(5, false), hot(1, false)}));
  settle();
  EXPECT_FALSE(shows("loading"));
  EXPECT_EQ(count("Images/follow/followOnBtn.png"), 1);
  EXPECT_EQ(count("Images/follow/followOffBtn.png"), 1);  // none on the own row
  // A long bio makes its row higher, and the next row follows without a gap.
  EXPECT_EQ(find("Hot 5").contentBounds().y - find("Hot 4").contentBounds().y, 140 + 84);

  back();
  settle();
  open(discovery::kHotUser);
  EXPECT_EQ(http().count("/friendships/get_hot_list.php"), 2);
}

}  // namespace
}  // namespace vx::test

namespace vx::test {
namespace {

struct SearchHistory : AppTest {
  SearchHistory() { signIn(); }
};

TEST_F(SearchHistory, BackLeavesTheScreenAlsoWhenAPageAboveItHasBeenLeft) {
  open("home");
  open(discovery::kSearchPage);
  open("leftMenu_lib.advertisePage");
  back();
  settle();
  EXPECT_EQ(app().scenes().getCurrentSceneName(), discovery::kSearchPage);
  back();
  settle();
  EXPECT_EQ(app().scenes().getCurrentSceneName(), "home");
}

TEST_F(SearchHistory, FromTheLeftMenuBackLeadsHomeWithTheMenuClosed) {
  open("home");
  const Point button = find("icon/leftMenuBtn.png").contentBounds().center();
  tap(button);
  tap(button);  // again, on the search box that the sliding menu brings under the finger
  settle();
  tap("Images/leftMenu/Advertisement.png");
  settle();
  for (int i = 0; i < 3 && app().scenes().getCurrentSceneName() != "home"; ++i) {
    back();
    settle();
  }
  EXPECT_EQ(app().scenes().getCurrentSceneName(), "home");
  back();
  settle();
  EXPECT_FALSE(shows("Images/leftMenu/Search.png"));
}

}  // namespace
}  // namespace vx::test

// The search for a partner, and the cache that leads into and out of rooms.
#include "core/back_library.h"
#include "core/library.h"
#include "openspace/list/openspacelist_model.h"
#include "openspace/list/ranking_page.h"
#include "openspace/matching/matching_view.h"
#include "openspace/openspace_cache.h"
#include "openspace/room/last_match.h"
#include "openspace/room/room_scene.h"
#include "openspace/room/timed_popups.h"
#include "openspace/room/watch.h"
#include "support/media.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

using namespace openspace;

constexpr auto kSearch = "/matching/match_polling.php";
constexpr auto kCheck = "/matching/check.php";
constexpr auto kCancel = "/matching/cancel.php";
constexpr auto kFound = R"({"matching_id":31})";
constexpr auto kMatched = R"({"result":"success","space_id":"9","user":{"uid":2}})";

struct FromHome : AppTest {
  FromHome() {
    signIn();
    http().reply("/openspace/new_spaces.php", R"({"spaces":[{"sid":9,"title":"Tea"}]})");
    open("home");
  }
  void search() { tap("matching/list.jpg"); }
};

using Matching = FromHome;
using SpaceCache = FromHome;

TEST_F(Matching, AnUnsettledMatchSearchesOnAndASettledOneEntersItsRoom) {
  search();
  http().last(kSearch).reply(kFound);
  EXPECT_EQ(http().last(kCheck).field("matching_id"), "31");
  http().last(kCheck).reply("not json");
  ASSERT_EQ(http().count(kSearch), 2);
  http().last(kSearch).reply(kFound);
  http().last(kCheck).reply(kMatched);
  waitFor("matching/success.jpg");
  EXPECT_EQ(http().count(kCancel), 0);

  waitForScene(RoomScene::kName);
  EXPECT_EQ(http().count(kCancel), 1);
  EXPECT_EQ(http().last(kCancel).order, std::vector<std::string>({"token", "token", "uid"}));
  expectFieldOrder(http().last(kCheck), {"token", "uid", "matching_id"});
  waitFor("14:58");
  EXPECT_EQ(get<LastMatch>().matching_user_data->uid, UserId(2));
  EXPECT_EQ(get<LastMatch>().matching_event_time, (std::vector{600, 300, 180}));
}

TEST_F(Matching, NoPartnerAndNoConnectionBothOfferARetry) {
  search();
  for (const Reply& reply : {Reply::failure("no partner"), Reply::transportError()}) {
    http().last(kSearch).reply(reply);
    tap("matching/retry.png");
    EXPECT_EQ(http().pending(kSearch).size(), 1);
  }
  wait(3200);
  EXPECT_EQ(count("mascot2.png"), 1);
  EXPECT_FALSE(shows("mascot1.png"));
}

TEST_F(Matching, EveryWayOfClosingCancelsOnceAndLeavesNoBackEntry) {
  const Action ways[] = {[&] { tap("matching/cancel.png"); },
                         [&] {
                           http().last(kSearch).reply(Reply::failure());
                           tap("matching/homeBtn.png");
                         },
                         [&] {
                           http().last(kSearch).reply(kFound);
                           back();
                           http().reply(kCheck, kMatched);
                         }};
  int closings = 0;
  for (const Action& close : ways) {
    search();
    close();
    settle();
    EXPECT_EQ(get<core::BackLibrary>().check(), 1);
    EXPECT_EQ(http().count(kCancel), ++closings);
    EXPECT_TRUE(http().pending(kSearch).empty());
    EXPECT_EQ(scene(), "home");
  }
}

TEST_F(Matching, ADiscardedHomeLeavesNoSearchBehind) {
  search();
  scenes().clear();
  open("home");
  search();
  EXPECT_EQ(http().count(kSearch), 2);
  EXPECT_EQ(http().pending(kSearch).size(), 1);
}

TEST_F(FromHome, AMatchingRowCanShowABannerFromTheServer) {
  http().serve("/banner.png", png({600, 153}));
  int taps = 0;
  get<MatchingViews>().addEventListener<MatchingTapCellEvent>(lifetime(),
                                                              [&](const auto&) { ++taps; });
  MatchingView::createCell(app(), stage().sceneLayer().newGroup().at({0, 600}),
                           "http://server.test/banner.png");
  tap("banner.png");
  EXPECT_EQ(taps, 1);
}

TEST_F(FromHome, TheClockCountsDownFromItsStartAndEndsOnce) {
  const Group face = stage().sceneLayer().newGroup();
  const auto watch = face.attach<Watch>(app(), face, 900, "");
  std::vector<std::pair<WatchEvent::Phase, int>> heard;
  watch->addEventListener(
      lifetime(), [&](const WatchEvent& event) { heard.emplace_back(event.phase, event.time); });
  watch->stop();
  EXPECT_TRUE(heard.empty()) << "no tick has run";

  watch->setStartDate(core::formatDate(app().timers().wallTime() - 120));
  EXPECT_TRUE(shows("13:00"));
  watch->start(lifetime());
  using enum WatchEvent::Phase;
  EXPECT_EQ(heard, (decltype(heard){{countdown, 780}, {started, 780}}));
  wait(1000);
  EXPECT_TRUE(shows("12:59"));
  watch->stop();
  wait(3000);
  EXPECT_EQ(heard.back(), std::pair(finished, 779));
  EXPECT_EQ(heard.size(), 4);

  heard.clear();
  watch->setStartDate(core::formatDate(app().timers().wallTime() - 901));
  watch->start(lifetime());
  EXPECT_EQ(heard, (decltype(heard){{countdown, -1}, {timeout, -1}, {finished, -1}}));
  wait(3000);
  EXPECT_EQ(heard.size(), 3);
}

TEST_F(FromHome, TheEndedNoticeShowsOnceAndItsOkGoesBackAPage) {
  open(kRankingPage);
  settle();
  ui::Sheet notice;
  endedSpace(app(), lifetime(), notice);
  settle();
  endedSpace(app(), lifetime(), notice);
  settle();
  EXPECT_EQ(count("matching/endedBg.png"), 1);
  closeEndedPopup(notice);
  settle();
  EXPECT_FALSE(shows("matching/endedBg.png"));
  EXPECT_EQ(scene(), kRankingPage);

  endedSpace(app(), lifetime(), notice);
  tap("matching/ok.png");
  settle();
  EXPECT_FALSE(shows("matching/endedBg.png"));
  EXPECT_EQ(scene(), "home");
  EXPECT_EQ(get<core::BackLibrary>().check(), 0);
}

TEST_F(SpaceCache, OnlyBeingSentOutOneselfLeavesTheRoom) {
  tap("Tea");
  waitForScene(RoomScene::kName);
  auto& cache = get<OpenspaceCache>();
  EXPECT_EQ(cache.data.at(SpaceId(9)).title, "Tea");

  cache.showRejectPopup(lifetime(), {{.uid = UserId(2), .alias = "ben"}, {.alias = "cat"}});
  cache.showRejectPopup(lifetime(), {{.alias = "cat"}});
  wait(5000);
  EXPECT_TRUE(shows("@ben"));
  EXPECT_FALSE(shows("@cat"));
  // The button is the box's width less 46 by 75, its label at 27.
  EXPECT_EQ(find("Close").bounds().height,
            stage().measureText({.text = "Close", .size = 27, .bold = true}).height);
  tap("Close");
  settle();
  EXPECT_EQ(scene(), RoomScene::kName);

  cache.showRejectPopup(lifetime(), {{.uid = UserId(1)}});
  wait(3900);
  EXPECT_TRUE(shows("YouWereSentOut"));
  settle();
  EXPECT_EQ(scene(), "home");
  EXPECT_EQ(http().count("/openspace/new_spaces.php"), 2);
}

TEST_F(SpaceCache, TheBellTogglesAtOnceWhateverTheServerSays) {
  auto& cache = get<OpenspaceCache>();
  cache.setNotification(SpaceId(9));
  http().last("/openspace/push_setting.php").reply(Reply::failure());
  EXPECT_TRUE(cache.checkNotification(SpaceId(9)));
  cache.setNotification(SpaceId(9));
  EXPECT_EQ(http().last("/openspace/push_destroy.php").field("sid"), "9");
  EXPECT_FALSE(cache.checkNotification(SpaceId(9)));
}

TEST_F(FromHome, APagerKeepsItsSearchWordUntilItIsReset) {
  OpenspacelistModel results(app());
  results.setSearchWord("tea time");
  results.update();
  EXPECT_EQ(http().last("/openspace/selected_spaces.php").field("word"), "tea+time");
  results.init();
  results.first();
  EXPECT_FALSE(http().last("/openspace/new_spaces.php").has("word"));
}

TEST_F(FromHome, APagerHandsTheReplyOnBeforeItsHookAndSendsOnlyTheSortsItKnows) {
  OpenspacelistModel results(app());
  std::vector<std::string> heard;
  results.firstResponse.set(lifetime(), [&](const std::vector<OpenSpaceRecord>& list) {
    heard.push_back("hook " + std::to_string(list.size()));
  });
  const auto listener = [&](const core::ServerReply& reply) {
    heard.push_back("reply " + reply["spaces"].items().front()["title"].textOr());
  };
  results.request(listener, OpenspacelistModel::Mode::first, "talk");
  EXPECT_EQ(http().last("/openspace/new_spaces.php").field("sort"), "talk");
  settle();
  EXPECT_EQ(heard, (std::vector<std::string>{"reply Tea", "hook 1"}));

  results.request({}, OpenspacelistModel::Mode::first, "oldest");
  EXPECT_FALSE(http().last("/openspace/new_spaces.php").has("sort"));
}

}  // namespace
}  // namespace vx::test

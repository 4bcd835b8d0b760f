#include <set>

#include "games/harvest/harbest.h"
#include "games/harvest/harbest_model.h"
#include "games/harvest/harbest_view.h"
#include "store/ads/vxads.h"
#include "support/test_app.h"

namespace vx::games {
namespace {

using test::Reply;

constexpr auto kInfo = "/harbest/get_info.php";
constexpr auto kPost = "/harbest/post.php";

Json info(const Json& changes = {}, std::string_view without = "") {
  Json reply = Json::object({{"result", "success"},
                             {"deal_token", "visit1"},
                             {"unit_price", 2},
                             {"melo_num", 12},
                             {"is_shared", false},
                             {"is_reviewed", false},
                             {"today_geted", 0},
                             {"recovery_num", 15},
                             {"today_limit", 300},
                             {"melo_limit", 30}});
  for (const auto& [key, value] : changes.members()) reply = reply.with(key, value);
  Json kept = Json::object();
  for (const auto& [key, value] : reply.members()) {
    if (key != without) kept = kept.with(key, value);
  }
  return kept;
}

struct Harvest : test::AppTest {
  Harvest() { signIn(Json::object({{"point", 100}})); }

  HarbestModel& model() { return get<HarbestModel>(); }
  void enter(Reply reply = info()) {
    http().replyOnce(kInfo, std::move(reply));
    open(kHarbest);
    settle();
  }
  // The objects never rest, so the finger goes where one is now.
  void pickOne() { tap(find("melo").contentBounds().center()); }
  std::vector<std::string> journals() { return files().list(HarbestModel::kFolder); }
  void leave() {
    open("home");
    settle();
  }
};

TEST_F(Harvest, TheFieldHoldsTheServersObjectsAndPicksCountAtOnce) {
  enter();
  EXPECT_EQ(count("melo"), 12);
  const Point before = find("melo").contentBounds().center();
  wait(500);
  EXPECT_NE(find("melo").contentBounds().center(), before) << "they float";
  EXPECT_TRUE(speaker().isPlaying("harbest_bgm.mp3")) << "the field's music";
  for (int i = 0; i < 3; ++i) pickOne();
  EXPECT_EQ(count("melo"), 9);
  EXPECT_EQ(speaker().timesPlayed("harbest_get.mp3"), 3);
  EXPECT_TRUE(shows("106")) << "three picks of two";
  EXPECT_EQ(app().userInfoData.point, 100) << "paid only on leaving";

  ASSERT_EQ(journals().size(), 1U);
  const Json journal = Json::parse(*files().readText(std::string("harbest/") + journals()[0]));
  EXPECT_EQ(journal["get_melo"].intOr(), 3);
  EXPECT_EQ(journal["rest_melo"].intOr(), 9);
  EXPECT_EQ(journal["deal_token"].textOr(), "visit1");
  EXPECT_EQ(journal["transaction_id"].textOr().size(), 64U);
  EXPECT_EQ(journal["uid"].intOr(), 1);

  http().stall(kPost);
  leave();
  EXPECT_FALSE(speaker().isPlaying("harbest_bgm.mp3"));
  EXPECT_EQ(app().userInfoData.point, 106);
  const test::SentRequest& post = http().last(kPost);
  EXPECT_EQ(post.field("get_melo"), "3");
  EXPECT_EQ(post.field("rest_melo"), "9");
  EXPECT_EQ(post.field("deal_token"), "visit1");
  EXPECT_EQ(post.field("transaction_id"), journal["transaction_id"].textOr());
  EXPECT_EQ(post.field("get_date"), journal["date"].textOr());
  http().last(kPost).reply(
      Json::object({{"result", "success"}, {"geted_melo", 3}, {"time_is_money", 106}}));
  settle();
  EXPECT_TRUE(journals().empty());
}

TEST_F(Harvest, AnUnpostedJournalSurvivesTheNextVisitAndEachIsPostedOnce) {
  enter();
  pickOne();
  http().stall(kPost);
  leave();
  http().last(kPost).fail();  // the frame retries, and then gives up
  wait(60000);
  takeErrors();
  ASSERT_EQ(journals().size(), 1U);

  enter(info(Json::object({{"deal_token", "visit2"}})));
  pickOne();
  pickOne();
  ASSERT_EQ(journals().size(), 2U) << "the new visit writes its own";
  const int before = http().count(kPost);
  http().stall(kPost);
  leave();
  const auto posts = http().sent(kPost);
  ASSERT_EQ(static_cast<int>(posts.size()) - before, 2);
  std::set<std::string> tokens;
  for (std::size_t i = before; i < posts.size(); ++i) tokens.insert(posts[i]->field("deal_token"));
  EXPECT_EQ(tokens, (std::set<std::string>{"visit1", "visit2"}));
  posts.back()->reply(Reply::success());
  settle();
  EXPECT_EQ(journals().size(), 1U) << "only the journal that was posted goes";
}

TEST_F(Harvest, AJournalGoesOnlyWithItsPickerAndAnOldOneWithWhoeverIsIn) {
  files().createDirectory("harbest");
  files().writeText("harbest/other.json",
                    R"({"transaction_id": "t1", "deal_token": "d1", "get_melo": 4,
      "rest_melo": 1, "date": "2026-1-1 1:1:1", "uid": 2})");
  files().writeText("harbest/harbest.json",
                    R"({"transaction_id": "t2", "deal_token": "d2", "get_melo": 2,
      "rest_melo": 1, "date": "2026-1-1 1:1:1"})");
  model().postMelo(true);
  ASSERT_EQ(http().count(kPost), 1);
  EXPECT_EQ(http().last(kPost).field("transaction_id"), "t2");
  EXPECT_EQ(app().userInfoData.point, 100) << "silent";
  http().last(kPost).reply(Reply::success());
  settle();
  EXPECT_EQ(journals(), std::vector<std::string>{"other.json"});
}

TEST_F(Harvest, WithoutATokenOfThisVisitAPickLeaves) {
  model().deal_token = "an earlier visit's";
  leave();  // so that there is a page to go back to
  enter(info({}, "deal_token"));
  EXPECT_EQ(count("melo"), 30) << "the field as init left it";
  EXPECT_TRUE(shows("harbest/review.png"));
  pickOne();
  waitFor(tr("HarvestError"));
  waitUntil([&] { return scene() != kHarbest; });
  EXPECT_TRUE(journals().empty());
  takeErrors();
}

TEST_F(Harvest, ARepliesMissingNumbersIsNotTakenAndNoRateGrowsNothing) {
  enter(info({}, "melo_limit"));
  EXPECT_FALSE(model().hasDealToken());
  leave();
  enter(info(Json::object({{"recovery_num", 0}, {"melo_num", 2}})));
  wait(60000);
  EXPECT_EQ(count("melo"), 2);
}

TEST_F(Harvest, TheFieldGrowsBackByTheClockUpToItsCap) {
  enter(info(Json::object({{"melo_num", 28}})));
  wait(6000);
  EXPECT_EQ(count("melo"), 28);
  wait(2000);  // one object every 8 s with 30 and 15
  EXPECT_EQ(count("melo"), 29);
  wait(40000);
  EXPECT_EQ(count("melo"), 30) << "cut to the cap";
  leave();
  enter(info(Json::object({{"today_limit", 100}, {"today_geted", 100}, {"melo_num", 5}})));
  EXPECT_TRUE(shows(tr("HarvestDayIsOver")));
  EXPECT_EQ(count("melo"), 0);
}

TEST_F(Harvest, TheThreeUncalledStepsLeaveTheFieldAlone) {
  enter(info(Json::object({{"melo_num", 28}})));
  model().pauseTimer();
  model().stopTimer();
  model().reload();
  EXPECT_EQ(model().potionLimit, 20);
  EXPECT_EQ(model().potionNum, 20);
  EXPECT_EQ(model().melo_limit, 30);
  wait(8000);
  EXPECT_EQ(count("melo"), 29) << "the regrowth goes on";
}

TEST_F(Harvest, TheBonusButtonsComeOneAfterTheOther) {
  for (const auto& [reviewed, shared, review, tweet] : {std::tuple{false, false, true, false},
                                                        {true, false, false, true},
                                                        {true, true, false, false}}) {
    enter(info(Json::object({{"is_reviewed", reviewed}, {"is_shared", shared}})));
    EXPECT_EQ(shows("harbest/review.png"), review) << reviewed << shared;
    EXPECT_EQ(shows("harbest/twitter.png"), tweet) << reviewed << shared;
    leave();
  }
  // A reply that is not taken still says which bonuses were.
  enter(info(Json::object({{"is_reviewed", true}}), "deal_token"));
  EXPECT_FALSE(shows("harbest/review.png"));
  EXPECT_TRUE(shows("harbest/twitter.png"));
  leave();
  enter(Reply("not json"));
  EXPECT_TRUE(shows("harbest/review.png")) << "no reply is a reply that took no bonus";
}

TEST_F(Harvest, WithTheWallHiddenTheButtonGoesWithoutClaimingARaise) {
  ASSERT_TRUE(get<contracts::Ads>().hidden_wall);
  enter();
  tap("harbest/review.png");
  EXPECT_FALSE(shows("harbest/review.png"));
  EXPECT_FALSE(shows(tr("HarvestReviewBonus")));
  EXPECT_FALSE(model().is_reviewed);
}

TEST_F(Harvest, TheScreenTellsOfItsButtonsAndItsEndWhileItIsBuilt) {
  HarbestView view(app());
  std::vector<std::string> heard;
  view.addEventListener<HarvestChangeStatusFinish>(
      lifetime(), [&](const auto&) { heard.emplace_back("changeStatus"); });
  view.addEventListener<HarvestCreateFinish>(lifetime(),
                                             [&](const auto&) { heard.emplace_back("create"); });
  const Group screen = view.create(stage().newGroup());
  EXPECT_EQ(heard, (std::vector<std::string>{"changeStatus", "create"}));
  EXPECT_EQ(view.reviewBtn.parent(), screen);
  view.destroy();
}

TEST_F(Harvest, AReviewCountsOnceWhenTheUserWasAwayLongEnough) {
  get<contracts::Ads>().hidden_wall = false;
  enter();
  tap("harbest/review.png");
  device().choose(0);
  EXPECT_NE(device().openedUrls.back().find("/harbest/review.php?uid=1&token=test-token&s="),
            std::string::npos);
  suspend();
  wait(3000);
  resume();
  EXPECT_FALSE(model().is_reviewed);
  model().review();
  suspend();
  wait(6000);
  resume();
  EXPECT_TRUE(model().is_reviewed);
  waitFor(tr("HarvestReviewBonus"));
  EXPECT_FALSE(shows("harbest/review.png"));
  EXPECT_TRUE(shows("harbest/twitter.png"));
}

}  // namespace
}  // namespace vx::games

#include <gmock/gmock.h>

#include "account/accounts.h"
#include "core/session.h"
#include "core/vxnetwork.h"
#include "store/ads/ad_services.h"
#include "store/ads/stand_ins.h"
#include "store/ads/vxads.h"
#include "store/transaction.h"
#include "support/test_app.h"
#include "ui/resource_maneger.h"

namespace vx::store {
namespace {

using test::containing;
using test::Reply;
using test::SentRequest;

constexpr auto kInit = "/ads/init.php";
constexpr auto kClaim = "/ads/rewarded.php";
constexpr auto kRestore = "/deal/restore.php";
constexpr auto kWatch = "tl_ads_btn.png";
constexpr auto kCloseAd = "stand_in_close.png";
constexpr auto kSlots = R"({"deal_token": "first", "ads": [
    {"type": "rewardedVideo", "service": "chartboost"}, {"type": "icon", "service": "chartboost"},
    {"type": "header", "service": "admob"}, {"type": "interstatial", "service": "admob"}]})";
constexpr auto kPaid = R"({"result": "success", "point": 10, "deal_token": "second"})";

struct Ads : test::AppTest {
  Ads() { signIn(); }

  Vxads& ads() { return get<Vxads>(); }
  void init() {
    ads().init();
    http().last(kInit).reply(kSlots);
  }
  Group newCard() { return ads().newAdsCard(stage().newGroup(), {0, 105, W, 640}); }
  void watch() {
    tap(kWatch);
    wait(PlaceholderAd::kVideoTime + 500);
  }
  void letToastGo() { wait(3000); }
};

TEST_F(Ads, AnEarlyShowWaitsBrieflyForTheServer) {
  for (const auto& [delay, removed, shown] :
       {std::tuple{400, false, true}, {1000, false, false}, {400, true, false}}) {
    get<core::Session>().logout();
    signIn();
    ads().show("header", Rect(0, 220, W, 100));
    wait(delay);
    if (removed) ads().remove("header");
    init();
    settle();
    EXPECT_EQ(count(containing("AdMob")), shown) << delay;
  }
}

TEST_F(Ads, TheServerIsAskedAsByAnAndroidPhone) {
  ads().init();
  const test::SentRequest& request = http().last(kInit);
  // The session token goes first, as it does in every request.
  test::expectFieldOrder(request, {"token", "platform", "language", "uid", "height"});
  EXPECT_LT(request.body.find("name=\"uid\""), request.body.rfind("name=\"token\""));
  EXPECT_EQ(request.field("platform"), "Android");
  EXPECT_EQ(request.field("height"), std::to_string(static_cast<int>(app().H)));
}

TEST_F(Ads, SlotsThatNobodyServesShowNothing) {
  init();
  for (const char* slot : {"icon", "interstatial", "footer", "unheard of"}) ads().show(slot);
  settle();
  EXPECT_FALSE(shows(kCloseAd));
}

TEST_F(Ads, DisplayBringsBackBannersButNoVideoThatHasEnded) {
  init();
  ads().show("header", Rect(0, 220, W, 100));
  ads().show("rewardedVideo");
  settle();
  back();
  ads().hide("wall");
  settle();
  EXPECT_FALSE(shows(kCloseAd));
  ads().display("wall");
  settle();
  EXPECT_FALSE(shows(containing("Chartboost")));
  EXPECT_NEAR(find(containing("AdMob")).contentBounds().center().y, 270, 1);
}

struct RecordedChartboost : ChartboostStandIn {
  using ChartboostStandIn::ChartboostStandIn;
  void init(const std::string& appId, const std::string& signature, Lifetime owner,
            AdListener listener) override {
    inits.push_back(appId + " " + signature);
    ChartboostStandIn::init(appId, signature, std::move(owner), std::move(listener));
  }
  std::vector<std::string> inits;
};

struct RecordedAdmob : AdmobStandIn {
  using AdmobStandIn::AdmobStandIn;
  void init(const std::string& provider, const std::string& appId, Lifetime owner,
            AdListener listener) override {
    inits.push_back(provider + " " + appId);
    AdmobStandIn::init(provider, appId, std::move(owner), std::move(listener));
  }
  std::vector<std::string> inits;
};

TEST_F(Ads, EveryReplyStartsTheServicesInUseWithWhatTheRepliesSaid) {
  app().provide<ChartboostPlugin, RecordedChartboost>();
  app().provide<AdmobPlugin, RecordedAdmob>();
  ads().init();
  ads().init();  // as a second profile load before the first reply would
  const std::vector<test::SentRequest*> asked = http().pending(kInit);
  ASSERT_EQ(asked.size(), 2U);
  asked[0]->reply(R"({"ads": [{"type": "rewardedVideo", "service": "chartboost",
      "appID": "cb", "appSignature": "sig"}, {"type": "banner", "service": "admob"}]})");
  asked[1]->reply(R"({"ads": [{"type": "header", "service": "admob"}]})");
  EXPECT_THAT(get<RecordedChartboost>().inits, testing::ElementsAre("cb sig", "cb sig"));
  EXPECT_THAT(get<RecordedAdmob>().inits, testing::ElementsAre("admob ", "admob "));
}

TEST_F(Ads, EachUserAsksForTheirOwnDealToken) {
  http().reply(kInit, kSlots);
  startSignedIn();
  settle();
  EXPECT_FALSE(ads().hidden_wall);
  EXPECT_EQ(http().last(kInit).field("platform"), "Android");
  EXPECT_TRUE(ads().is_initialized());
  get<core::Session>().logout();
  EXPECT_FALSE(ads().is_initialized());
}

TEST_F(Ads, AVideoPaysOnceAndOnlyWhenWatchedToItsEnd) {
  init();
  http().reply(kClaim, kPaid);
  newCard();
  tap(kWatch);
  tap(kCloseAd);
  wait(PlaceholderAd::kVideoTime);
  EXPECT_EQ(http().count(kClaim), 0);

  watch();
  EXPECT_TRUE(shows("10 Melo earned!"));
  EXPECT_EQ(http().last(kClaim).field("deal_token"), "first");
  letToastGo();
  tap(kWatch);
  waitFor("RewardAlreadyGot");
  letToastGo();

  ads().show("rewardedVideo");  // as the server may ask, with no button behind it
  wait(PlaceholderAd::kVideoTime + 500);
  const auto claims = http().sent(kClaim);
  ASSERT_EQ(claims.size(), 2U);
  EXPECT_EQ(claims[1]->field("deal_token"), "second");
}

TEST_F(Ads, ARefusedClaimGivesTheButtonItsVideoBack) {
  init();
  const Group card = newCard();
  for (const bool answered : {true, false}) {
    SCOPED_TRACE(answered);
    watch();
    if (answered) {
      http().last(kClaim).reply(Reply::failure("daily limit"));
      waitFor("RewardFailed");
    } else {
      wait(31'000);  // until the request is given up
    }
    letToastGo();
  }
  // Nothing was paid: the same button plays its video again, and is done once that pays.
  watch();
  http().last(kClaim).reply(kPaid);
  letToastGo();
  tap(kWatch);
  waitFor("RewardAlreadyGot");
  EXPECT_EQ(http().count(kClaim), 3);
  EXPECT_EQ(http().last(kClaim).field("deal_token"), "first");
}

TEST_F(Ads, AClaimWithoutAnAnswerIsRepeatedUntilTheNextTokenComes) {
  init();
  Group card = newCard();
  watch();
  wait(31'000);  // until the request is given up
  letToastGo();
  for (const Reply& reply : {Reply("<html>"), Reply::failure("daily limit"), Reply(kPaid)}) {
    card.removeSelf();
    card = newCard();
    watch();
    http().last(kClaim).reply(reply);
    letToastGo();
  }
  const auto id = [&](int claim) { return http().sent(kClaim).at(claim)->field("transaction_id"); };
  EXPECT_EQ(id(1), id(0));
  EXPECT_EQ(id(2), id(0));
  EXPECT_NE(id(3), id(0));
}

TEST_F(Ads, TheTimelineRowOffersTheVideoBesideTheUsersIcon) {
  init();
  const Vxads::TimelineCell cell = ads().showTimelineList(stage().newGroup(), "");
  EXPECT_EQ(cell.height, 600);
  const Rect background = find("tl_ads_bg.png").contentBounds();
  EXPECT_NEAR(background.x, 97, 1);
  EXPECT_NEAR(background.y, 0, 1);
  const Point button = find(kWatch).contentBounds().center();
  EXPECT_NEAR(button.x, background.center().x + 20, 1);
  EXPECT_NEAR(button.y, background.center().y + 26, 1);
  http().reply(kClaim, kPaid);
  watch();
  EXPECT_TRUE(shows("10 Melo earned!"));
}

TEST_F(Ads, PreparingASlotShowsNothing) {
  init();
  std::vector<std::string> events;
  ads().addEventListener(lifetime(), [&](const AdsEvent& event) { events.push_back(event.name); });
  for (const char* slot : {"rewardedVideo", "header", "icon", "footer"}) ads().prepare(slot);
  settle();
  // The footer is a web page's slot, which has no page to prepare.
  EXPECT_EQ(events, (std::vector<std::string>{"cached", "cached", "webviewAds"}));
  EXPECT_FALSE(shows(kCloseAd));
}

TEST_F(Ads, TheWallAlwaysClosesAndHandsOnOnlyStoreLinks) {
  const auto closedBy = [&](const Action& action) {
    ads().showVxWall();
    settle();
    action();
    settle();
    return views().openWebView() == nullptr;
  };
  const auto link = [&](const char* url) { return [this, url] { webView().navigate(url); }; };
  EXPECT_TRUE(closedBy(link("http://server.test/close")));
  EXPECT_TRUE(closedBy(link("market://store/app")));
  EXPECT_FALSE(closedBy(link("file:///store/app")));
  back();
  settle();
  EXPECT_FALSE(views().openWebView());
  EXPECT_EQ(device().openedUrls, std::vector<std::string>{"market://store/app"});
  views().fetch = [](const std::string&) { return test::WebPage{.status = -1}; };
  EXPECT_TRUE(closedBy([] {}));
}

TEST_F(Ads, AProductOpensInTheBrowser) {
  ads().newAffiliateCell(stage().newGroup(), {.id = "7&x", .name = "Frog\nmug", .click_num = 3});
  EXPECT_TRUE(shows("3 clicked"));
  EXPECT_TRUE(shows("Frogmug"));  // on one line
  tap("buyBtn.png");
  EXPECT_EQ(device().openedUrls.at(0),
            "http://server.test/affiliate/open.php?id=7%26x&token=test%2Dtoken");
}

// Each wrapper's rules, broken by a caller: the text that a debug build stops with and a release
// logs as an error.
TEST_F(Ads, ACallAgainstTheRulesStopsADebugBuildAndIsAnErrorInARelease) {
  struct Misuse {
    const char* text;
    std::function<void(App&)> call;
  };
  const Misuse misuses[] = {
      {"指定されたads_typeがありません", [](App& app) { app.get<Vxads>().show(""); }},
      {"ERROR : ads.init() をして下さい", [](App& app) { Admob(app).show("banner", {}); }},
      {"ERROR : ads.init() をして下さい", [](App& app) { Chartboost(app).prepare("wall"); }},
      {"ERROR : ads_typeが指定されていません",
       [](App& app) {
         Admob admob(app);
         admob.init("app", {});
         admob.prepare("");
       }},
      {"ERROR : 存在しないads_typeです",
       [](App& app) {
         Chartboost chartboost(app);
         chartboost.init("app", "signature");
         chartboost.show("header", {});
       }},
      {"ERROR : ads_typeを指定してください", [](App& app) { WebviewAds(app).prepare(""); }},
      {"ERROR : ads_typeを指定して下さい", [](App& app) { WebviewAds(app).remove(""); }},
      {"ads_typeを指定して下さい", [](App& app) { ZmiraAds(app).show(""); }},
      {"ads_typeが対応していません", [](App& app) { ZmiraAds(app).show("header"); }},
  };
  for (const bool debug : {false, true}) {
    configure([debug](Vxconfig& config) { config.isDebug = debug; });
    signIn();
    for (const Misuse& misuse : misuses) {
      SCOPED_TRACE(misuse.text);
      if (debug) {
        EXPECT_THAT([&] { misuse.call(app()); },
                    testing::ThrowsMessage<std::logic_error>(testing::HasSubstr(misuse.text)));
      } else {
        misuse.call(app());
        EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr(misuse.text)));
      }
    }
  }
}

// Only a caller in the app can break the rules: a slot that the server leaves empty, in a reply or
// in a layout, shows nothing and stops nothing, even in a debug build.
TEST_F(Ads, AnEmptySlotFromTheServerShowsNothingAndStopsNothing) {
  configure([](Vxconfig& config) { config.isDebug = true; });
  signIn();
  init();
  int replies = 0;
  get<core::Vxnetwork>().request(lifetime(),
                                 {.url = "/x.php", .listener = [&](const auto&) { ++replies; }});
  http().last("/x.php").reply(R"({"result": "success", "ads_type": ""})");
  get<ui::ResourceManeger>().embed(stage().sceneLayer().newGroup(),
                                   R"([{"type":"ads","x":0,"y":300},
                                       {"type":"text","text":"Below","y":500}])");
  waitFor("Below");
  EXPECT_EQ(replies, 1);
  EXPECT_EQ(takeErrors(), std::vector<std::string>());
}

TEST_F(Ads, ASlotThatTheServerGivesANetworkWithoutSuchAdsShowsNothingAndStopsNothing) {
  configure([](Vxconfig& config) { config.isDebug = true; });
  signIn();
  ads().init();
  http().last(kInit).reply(R"({"ads": [{"type": "wall", "service": "admob"},
      {"type": "header", "service": "chartboost"}, {"type": "icon", "service": "zmira"}]})");
  for (const char* slot : {"wall", "header", "icon"}) {
    ads().prepare(slot);
    ads().show(slot, Rect(0, 0, W, 100));
  }
  settle();
  EXPECT_FALSE(shows(kCloseAd));
}

using DealJournal = Ads;

TEST_F(DealJournal, AnEntryStaysUntilTheServerLetsItBeDeleted) {
  const Transaction& journal = get<Transaction>();
  journal.check();
  EXPECT_TRUE(files().existsDirectory("deal"));
  EXPECT_EQ(http().count(kRestore), 0);

  EXPECT_EQ(journal.save("t1", "a"), 0);
  EXPECT_EQ(journal.save("t2", "a"), -1);
  EXPECT_EQ(Json::parse(*files().readText("deal/a.json")),
            Json::object({{"transaction_id", "t1"}, {"deal_token", "a"}, {"uid", 1}}));
  files().writeText("deal/.DS_Store", "junk");

  for (const char* reply : {"<html>", R"({"deletable": false, "deal_token": "a"})", "{}",
                            R"({"deletable": true, "deal_token": "a"})"}) {
    journal.check();
    for (auto* request : http().pending(kRestore)) request->reply(reply);
  }
  EXPECT_EQ(http().count(kRestore), 4);
  EXPECT_EQ(http().last(kRestore).field("transaction_id"), "t1");
  EXPECT_EQ(http().last(kRestore).field("uid"), "1");
  EXPECT_FALSE(files().checkDocument("deal/a.json"));
  journal.destroy("a");  // gone already, which is no error
}

TEST_F(DealJournal, AnEntryIsReplayedOnlyForItsUser) {
  const Transaction& journal = get<Transaction>();
  journal.save("t1", "mine");
  signIn(Json::object({{"uid", 2}}));
  journal.check();
  EXPECT_EQ(http().count(kRestore), 0) << "another user's entry is not sent";

  // Nor may a reply in another user's name delete it.
  journal.save("t2", "theirs");
  journal.check();
  http().last(kRestore).reply(R"({"deletable": true, "deal_token": "mine"})");
  EXPECT_TRUE(files().checkDocument("deal/mine.json"));

  // An entry of an earlier build names nobody: the user signed in takes it over.
  files().writeText("deal/old.json", R"({"transaction_id": "t0", "deal_token": "old"})");
  journal.check();
  const std::vector<SentRequest*> sent = http().pending(kRestore);
  const auto sentOld = std::ranges::find_if(
      sent, [](SentRequest* request) { return request->field("deal_token") == "old"; });
  ASSERT_NE(sentOld, sent.end());
  EXPECT_EQ((*sentOld)->field("uid"), "2");
  EXPECT_EQ(Json::parse(*files().readText("deal/old.json"))["uid"].textOr(), "2");
  signIn();
  const int before = http().count(kRestore);
  journal.check();
  EXPECT_EQ(http().count(kRestore), before + 1) << "only user 1's own entry";
  EXPECT_EQ(http().last(kRestore).field("deal_token"), "mine");
}

TEST_F(DealJournal, AnUnsettledDrawWaitsThroughALogoutForItsUser) {
  startSignedIn();
  get<Transaction>().save("draw", "a-token");  // a draw whose answer never came
  get<account::Accounts>().logout();
  EXPECT_TRUE(files().checkDocument("deal/a-token.json"));

  startSignedIn(Json::object({{"uid", 2}, {"token", "b-token"}}));
  settle();
  EXPECT_EQ(http().count(kRestore), 0);

  startSignedIn();
  settle();
  SentRequest& restore = http().last(kRestore);
  EXPECT_EQ(restore.field("uid"), "1");
  EXPECT_EQ(restore.field("transaction_id"), "draw");
  restore.reply(R"({"deletable": true, "deal_token": "a-token"})");
  EXPECT_FALSE(files().checkDocument("deal/a-token.json"));
}

TEST_F(DealJournal, EveryEntryIsReportedAtOnce) {
  const Transaction& journal = get<Transaction>();
  for (const char* token : {"a", "b", "c"}) journal.save(std::string("t") + token, token);
  journal.check();
  EXPECT_EQ(http().pending(kRestore).size(), 3U);
}

TEST_F(DealJournal, AnEntryNeedsBothValues) {
  configure([](Vxconfig& config) { config.isDebug = true; });
  signIn();
  EXPECT_THROW(get<Transaction>().save("", "a"), std::logic_error);
  EXPECT_THROW(get<Transaction>().save("t", ""), std::logic_error);
  EXPECT_FALSE(files().checkDocument("deal/a.json"));
}

TEST_F(DealJournal, ATransactionIdDigestsTimeCountUserAndChance) {
  for (const auto& [count, written] :
       {std::pair{42LL, "000000042"}, {1234567890LL, "1234567890"}}) {
    Random chance = app().random();  // what the next draw will be
    const std::string time = std::to_string(static_cast<std::int64_t>(timers().wallTime()));
    const std::string salt = std::to_string(chance.between(0, 1'000'000));
    EXPECT_EQ(get<Transaction>().newId(count), sha256(time + written + "1" + salt));
  }
  get<core::Session>().logout();
  EXPECT_FALSE(get<Transaction>().newId(1));
}

TEST_F(DealJournal, NoTokenLeadsOutOfTheFolder) {
  for (const char* token : {"../x", "sub/x", "sub\\x"}) {
    EXPECT_EQ(get<Transaction>().save("t", token), -1) << token;
  }
  files().writeText("deal/sub/x.json", R"({"transaction_id": "t", "deal_token": "x", "uid": 1})");
  get<Transaction>().destroy("sub/x");
  EXPECT_TRUE(files().checkDocument("deal/sub/x.json"));
}

}  // namespace
}  // namespace vx::store

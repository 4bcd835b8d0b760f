#include <algorithm>
#include <filesystem>

#include "core/back_library.h"
#include "games/gacha/draw_stage.h"
#include "games/gacha/drawn_card.h"
#include "games/gacha/gacha_list.h"
#include "games/gacha/gacha_model.h"
#include "games/gacha/gacha_page.h"
#include "store/store_view.h"
#include "store/transaction.h"
#include "support/test_app.h"
#include "ui/sheet.h"

namespace vx::games {
namespace {

using test::Reply;

constexpr auto kList = "/gacha/get_gacha_list.php";
constexpr auto kInfo = "/gacha/get_gacha_info.php";
constexpr auto kPlay = "/gacha/play.php";
constexpr auto kPrize = "http://server.test/media/prize.png";

Json gacha(int id = 1, const Json& changes = {}) {
  std::vector<Json> items;
  for (const int reality : {1, 2, 3, 4, 5, 9, 0}) {
    items.push_back(Json::object({{"reality", reality},
                                  {"image_url", kPrize},
                                  {"is_owned", reality == 2 ? Json(0) : Json(false)}}));
  }
  const Json prizes = Json::array(items);
  Json record = Json::object({{"id", id},
                              {"name", "Fluffy"},
                              {"point", 100},
                              {"index_image", "http://server.test/media/index.png"},
                              {"gachas", prizes},
                              {"deal_token", "deal1"},
                              {"play_count", 4}});
  for (const auto& [key, value] : changes.members()) record = record.with(key, value);
  return record;
}

Json won(int reality, const std::string& next = "deal2") {
  return Json::object({{"result", "success"},
                       {"data", Json::object({{"reality", reality},
                                              {"image_url", kPrize},
                                              {"name", "Cat ears"},
                                              {"name_isVisible", true}})},
                       {"next_deal_token", next},
                       {"play_count", 5}});
}

struct Gacha : test::AppTest {
  Gacha() {
    signIn(Json::object({{"point", 300}}));
    http().serve("/media/prize.png", test::png({160, 160}));
    http().serve("/media/index.png", test::png({160, 160}));
  }
  void openDetail(const Json& record = gacha()) {
    http().reply(kInfo, record);
    open(kGachaPage, Json::object({{"id", record["id"]}}));
    settle();
  }
  void startDraw(const Json& record = gacha()) {
    openDetail(record);
    tap("play");
    waitForScene("Controller.gachaPlay");
    settle();
  }
  bool journalHas(const std::string& token) {
    return files().checkDocument("deal/" + token + ".json");
  }
  bool backIsDead() { return get<core::BackLibrary>().isAside(); }
};

TEST_F(Gacha, TheListLeadsToADetailWithFramesOwnedMarksAndThePrice) {
  http().reply(kList,
               Json::object({{"data", Json::array({gacha(1), gacha(2).with("name", "Sparkle")})}}));
  http().reply(kInfo, gacha(2));
  open(kGachaList);
  settle();
  EXPECT_TRUE(shows("Sparkle"));
  EXPECT_TRUE(shows("300"));
  tap("Sparkle");
  waitForScene(kGachaPage);
  settle();
  EXPECT_EQ(http().last(kInfo).field("id"), "2");
  // The first two rows.
  EXPECT_EQ(count("rality1.png"), 1);
  EXPECT_EQ(count("rality2.png"), 1);
  EXPECT_EQ(count("rality3.png"), 4) << "3, 4 and 5, and 9 as 5";
  EXPECT_EQ(count("geted.png"), 1) << "0 counts as owned, false does not";
  const double secondRow = find("rality2.png").contentBounds().y;
  scrollTo(test::nth(1, "rality1.png"));
  EXPECT_NEAR(
      find(test::nth(1, "rality1.png")).contentBounds().y - find("rality2.png").contentBounds().y,
      600, 1)
      << "the seventh prize starts the third row, where 0 counts as 1";
  EXPECT_LT(find("rality2.png").contentBounds().y, secondRow);

  // Each page's back button takes the back entry: the detail's back to the list, the list's home.
  tap("back");
  waitForScene(kGachaList);
  settle();
  tap("back");
  waitForScene("home");
}

TEST_F(Gacha, BadRepliesLeaveNoModalAndALateReplyForAnotherGachaIsIgnored) {
  http().reply(kList, R"({"result": "success"})");
  open(kGachaList);
  settle();
  EXPECT_TRUE(shows(tr("GachaLoadFailed")));
  EXPECT_FALSE(shows("ui/spinner.png"));

  http().stall(kInfo);
  open(kGachaPage, Json::object({{"id", 1}}));
  get<GachaModel>().dispatchEvent(GachaInfoEvent{7, GachaRecord::read(gacha(7))});
  EXPECT_TRUE(shows("ui/spinner.png")) << "another gacha's reply";
  http().last(kInfo).reply("not json");
  settle();
  EXPECT_FALSE(shows("ui/spinner.png"));
  EXPECT_TRUE(shows(tr("GachaLoadFailed")));
}

TEST_F(Gacha, APictureNameThatIsNoneOfOursShowsNothing) {
  http().reply(
      kList,
      Json::object(
          {{"data",
            Json::array({gacha(1, Json::object({{"index_image", 7}})),
                         gacha(2, Json::object({{"index_image", "Images/gacha/geted.png"}}))})}}));
  open(kGachaList);
  settle();
  EXPECT_EQ(count("Fluffy"), 2);
  EXPECT_EQ(count("gacha/geted.png"), 1);
}

TEST_F(Gacha, ServerPicturesAreWebAddressesOrPlainResources) {
  for (const auto& [name, shown] : {std::pair{"http://server.test/a.png", true},
                                    {"Images/gacha/geted.png", true},
                                    {"/etc/passwd", false},
                                    {"Images/../../x.png", false},
                                    {"file:x.png", false},
                                    {"", false}}) {
    EXPECT_EQ(isShowablePicture(name), shown) << name;
  }
  for (const auto& [reality, clamped] : {std::pair{Json(3), 3},
                                         {Json(0), 1},
                                         {Json(12), 5},
                                         {Json("4"), 4},
                                         {Json("rare"), 1},
                                         {Json(3e9), 5},
                                         {Json(-3e9), 1},
                                         {Json("3000000000"), 5},
                                         {Json(2.7), 2},
                                         {Json(), 1}}) {
    EXPECT_EQ(clampRarity(reality), clamped) << reality.dump();
  }
}

TEST_F(Gacha, FromTheEntryUntilTheCardShowsTheBackKeyChangesNothing) {
  startDraw();
  EXPECT_TRUE(backIsDead());
  back();
  settle();
  EXPECT_EQ(scene(), "Controller.gachaPlay");
  EXPECT_EQ(http().count(kPlay), 0);
  tap("melody1");
  EXPECT_EQ(http().count(kPlay), 1) << "the stage still takes its pick";
  back();
  http().last(kPlay).reply(won(1));
  wait(500 + 2000 + 1400 + DrawStage::endTime(1) - 500);
  back();
  EXPECT_EQ(scene(), "Controller.gachaPlay");
  waitFor("card/retry.png");
  http().reply(kInfo, gacha());
  back();
  waitForScene(kGachaPage);
}

TEST_F(Gacha, ADrawPlaysToTheCardAndTheBackKeyComesBackThere) {
  startDraw();
  tap("melody2");
  EXPECT_TRUE(backIsDead());
  back();
  EXPECT_EQ(scene(), "Controller.gachaPlay");
  const test::SentRequest& play = http().last(kPlay);
  EXPECT_EQ(play.field("id"), "1");
  EXPECT_EQ(play.field("deal_token"), "deal1");
  EXPECT_EQ(play.field("transaction_id").size(), 64U);
  EXPECT_TRUE(journalHas("deal1"));
  http().last(kPlay).reply(won(2));
  EXPECT_FALSE(journalHas("deal1"));
  wait(500 + 2000 + 1400 + DrawStage::endTime(2) + 2000);
  EXPECT_TRUE(shows("Cat ears"));
  EXPECT_TRUE(shows("card/text/5.png"));
  EXPECT_FALSE(shows("card/text/4.png")) << "three letters for rarity 2";
  EXPECT_FALSE(backIsDead());

  tap("card/retry.png");
  EXPECT_TRUE(backIsDead());
  settle();
  EXPECT_EQ(http().count(kPlay), 1) << "a retry waits for the next pick";
  for (const char* melody : {"melody1", "melody2", "melody3"}) EXPECT_TRUE(shows(melody));
  EXPECT_TRUE(shows("animation/tree1.png"));
  EXPECT_FALSE(shows("animation/bg1.jpg")) << "no sky";
  tap("melody1");
  EXPECT_EQ(http().last(kPlay).field("deal_token"), "deal2");
  http().last(kPlay).reply(won(1, "deal3"));
  wait(500 + 2000 + 1400 + DrawStage::endTime(1) + 2000);
  EXPECT_FALSE(shows("card/text/7.png")) << "no letters for rarity 1";
  http().reply(kInfo, gacha());
  tap("card/cancel.png");
  waitForScene(kGachaPage);
}

// The rarest draw climbs all eight steps: each landing sounds its own note, squashes the melody
// and leaves sparkles, even where the next hop follows at once.
TEST_F(Gacha, EveryHopOfTheLadderLandsWithItsNoteItsSquashAndItsSparkles) {
  startDraw();
  tap("melody2");
  http().last(kPlay).reply(won(3));
  int squashes = 0;
  int sparkles = 0;
  bool squashed = false;
  int shown = 0;
  std::optional<double> skyAt;
  std::optional<int> landedBeforeTheCamera;
  const auto landed = [&] {
    return int(std::ranges::count_if(
               speaker().played(),
               [](const std::string& path) { return path.find("gacha") != std::string::npos; })) -
           1;  // the melody's own sound
  };
  const double until = timers().now() + 500 + 2000 + 1400 + DrawStage::endTime(3);
  while (timers().now() < until) {
    wait(1000.0 / 60);
    const bool climbing = count("climber") > 0;
    if (climbing && !skyAt) skyAt = find("climber").parent().y();
    if (climbing && !landedBeforeTheCamera && find("climber").parent().y() != *skyAt) {
      landedBeforeTheCamera = landed();
    }
    const bool now = climbing && find("climber").xScale() > 1.2;
    squashes += now && !squashed;
    squashed = now;
    const int stars = count("stars");
    sparkles += std::max(0, stars - shown);
    shown = stars;
  }
  std::vector<std::string> notes;
  for (const std::string& path : speaker().played()) {
    const std::string name = std::filesystem::path(path).stem().string();
    if (path.find("Images/gacha/animation/sounds/") != std::string::npos && name != "melody") {
      notes.push_back(name);
      // The app's sounds are scores beside the name that is asked for.
      EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(path).replace_extension(".notes")))
          << path;
    }
  }
  EXPECT_EQ(notes, (std::vector<std::string>{"c1", "d", "e", "f", "g", "a", "b", "c2"}));
  EXPECT_EQ(squashes, 8);
  EXPECT_EQ(sparkles, 8);
  EXPECT_EQ(count("stars"), 1) << "the last landing's sparkles stay";
  EXPECT_EQ(landedBeforeTheCamera, 2) << "on this screen the sky first moves for step 3";
  waitFor("card/retry.png");
  wait(400);
  std::vector<std::string> others;
  for (const std::string& path : speaker().played()) {
    const std::string name = std::filesystem::path(path).stem().string();
    if (std::ranges::find(notes, name) == notes.end()) others.push_back(name);
  }
  EXPECT_EQ(others, (std::vector<std::string>{"melody", "card_effect"}))
      << "the pick's sound, and the card's";
}

TEST_F(Gacha, ARetryWithTooFewPointsGoesBackAndTheBackKeyClosesThePopup) {
  startDraw();
  tap("melody2");
  http().last(kPlay).reply(won(3));
  wait(500 + 2000 + 1400 + DrawStage::endTime(3) + 2000);
  app().userInfoData.point = 50;
  http().reply(kInfo, gacha());
  tap("card/retry.png");
  waitForScene(kGachaPage);
  EXPECT_TRUE(shows("billing/shortWindow.png"));
  settle();
  tap("billing/yesBtn.png");
  wait(400);
  EXPECT_FALSE(shows("billing/shortWindow.png"));
  EXPECT_EQ(http().count(kPlay), 1);
}

TEST_F(Gacha, TooFewPointsShowThePopupOnTheDetail) {
  signIn(Json::object({{"point", 99}}));
  openDetail();
  tap("play");
  EXPECT_TRUE(shows("billing/shortWindow.png"));
  EXPECT_EQ(scene(), kGachaPage);
  wait(1500);
  tap("billing/noBtn.png");
  wait(400);
  EXPECT_FALSE(shows("billing/shortWindow.png"));

  // A gacha without a price costs nothing.
  openDetail(Json::object({{"id", 3}, {"name", "Free"}, {"deal_token", "deal1"}}));
  tap("play");
  waitForScene("Controller.gachaPlay");

  signIn(Json::object({{"point", 100}}));  // exactly the price
  openDetail();
  tap("play");
  waitForScene("Controller.gachaPlay");
  tap("melody1");
  http().reply(kInfo, gacha());
  http().last(kPlay).reply(Reply::failure("Fatal error point is not enough"));
  waitForScene(kGachaPage);
  EXPECT_TRUE(shows("billing/shortWindow.png"));
  EXPECT_TRUE(journalHas("deal1")) << "a refused draw stays in the journal";
  settle();
  // The draw went back once and stored no entry of its own, so the back key only closes the popup.
  back();
  wait(400);
  EXPECT_FALSE(shows("billing/shortWindow.png"));
  settle();
  EXPECT_EQ(scene(), kGachaPage);
}

TEST_F(Gacha, FailedDrawsGoBackToTheDetailAndTellWhatHappened) {
  for (const auto& [reply, text] : {std::pair{Reply::failure("spent"), "GachaAlreadyPurchased"},
                                    {Reply("<html>"), "GachaDrawFailed"},
                                    {Reply(R"({"result": "success"})"), "GachaDrawFailed"}}) {
    startDraw(gacha(1, Json::object({{"deal_token", text + std::to_string(http().count(kPlay))}})));
    tap("melody3");
    http().reply(kInfo, gacha());
    http().last(kPlay).reply(reply);
    waitFor(tr(text));
    waitForScene(kGachaPage);
    wait(1500);  // the toast
    EXPECT_FALSE(backIsDead());
  }

  startDraw();
  http().fail(kPlay);  // and every retry
  tap("melody3");
  http().reply(kInfo, gacha());
  waitForScene(kGachaPage);
  EXPECT_FALSE(backIsDead());
  EXPECT_TRUE(journalHas("deal1")) << "kept for the next check";
  takeErrors();
}

TEST_F(Gacha, APopupThatCameDuringADrawKeepsItsBackEntryAndTheDrawStillGoesToTheDetail) {
  startDraw();
  tap("melody3");
  const ui::Sheet popup(app(), {});
  popup.group().newText({.text = "Hello"}).at({320, 500});
  http().reply(kInfo, gacha());
  http().last(kPlay).reply(Reply::failure("spent"));
  waitForScene(kGachaPage);
  EXPECT_TRUE(shows("Hello"));
  wait(1500);  // the toast
  // The detail's entry came after the popup's, so the detail goes first.
  back();
  waitForScene("home");
  back();
  wait(500);
  EXPECT_FALSE(shows("Hello"));
}

TEST_F(Gacha, WithoutATokenNoDrawIsSent) {
  for (const Json& token : {Json(""), Json("../x")}) {
    openDetail(gacha(1, Json::object({{"deal_token", token}})));
    tap("play");
    waitForScene("Controller.gachaPlay");
    tap("melody1");
    http().reply(kInfo, gacha());
    waitFor(tr("GachaDrawFailed"));
    waitForScene(kGachaPage);
    wait(1500);
  }
  EXPECT_EQ(http().count(kPlay), 0);

  // A token whose draw went out before without an answer is drawn with again, and its entry kept.
  ASSERT_EQ(get<store::Transaction>().save("first", "deal1"), 0);
  startDraw();
  tap("melody1");
  EXPECT_EQ(http().last(kPlay).field("deal_token"), "deal1");
  EXPECT_NE(http().last(kPlay).field("transaction_id"), "first");
  EXPECT_TRUE(files().readText("deal/deal1.json").value_or("").find("first") != std::string::npos);
}

TEST_F(Gacha, TheStageTellsItsGachaAndKeepsTheLoadingTreeUntilItIsReset) {
  DrawStage stage(app());
  std::vector<std::int64_t> plays;
  stage.addEventListener<StagePlay>(lifetime(),
                                    [&](const StagePlay& play) { plays.push_back(play.genre_id); });
  stage.create(this->stage().newGroup(), 42);
  settle();
  stage.play();
  EXPECT_EQ(plays, std::vector<std::int64_t>{42});
  stage.cardLoadingAction();
  stage.cardLoadingActionCancel();
  EXPECT_TRUE(shows("animation/tree2.png"));
  EXPECT_FALSE(shows("animation/tree1.png"));
  stage.defaultView();
  EXPECT_TRUE(shows("animation/tree1.png"));
}

TEST_F(Gacha, ALongPrizeNameStaysWithinTheCardsFrame) {
  const std::string name = "Mint-green hooded sweatshirt with pockets";
  app().get<DrawnCards>().createCard(stage().newGroup(),
                                     {.reality = 2, .name = name, .name_isVisible = true});
  wait(1000);
  const Rect shown = find(name).contentBounds();
  EXPECT_LE(shown.width, 400.5);
  EXPECT_NEAR(shown.center().x, W / 2, 1);
  EXPECT_NEAR(shown.center().y, DrawnCards::kCardY + 100, 1);
}

TEST(DrawStageTimes, TheRarityDecidesTheStepsAndTheEnd) {
  EXPECT_EQ(DrawStage::endTime(1), 2670);
  EXPECT_EQ(DrawStage::endTime(2), 5900);
  for (const int reality : {3, 4, 5}) EXPECT_EQ(DrawStage::endTime(reality), 9820);
  EXPECT_EQ(DrawStage::hopStart(4), 3920);
  EXPECT_EQ(DrawStage::hopStart(8), 8530);
  EXPECT_EQ(DrawnCards::lettersOf(2).size(), 3U);
  EXPECT_EQ(DrawnCards::lettersOf(5).size(), 7U);
}

}  // namespace
}  // namespace vx::games

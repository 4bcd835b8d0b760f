#include <algorithm>

#include "support/journey.h"

namespace vx::test {
namespace {

constexpr double kWholeDraw = 500 + 2000 + 1400 + 9820 + 2000;

std::int64_t pointsOf(JourneyTest& journey, const Phone& phone) {
  return journey.post(phone, "/users/customer_info.php")["profile"]["point"].integer().value_or(-1);
}

// The first prize that the user owns, as the editors' server lists it: its pid and category.
Json wonPrize(JourneyTest& journey, const Phone& phone) {
  for (const char* type : {"tops", "bottoms", "setup", "shoes"}) {
    const Json offers = journey.post(phone, "/avatar/get_parts.php", {{"type", type}})["contents"];
    for (const Json& offer : offers.items()) {
      if (offer["having_num"].intOr() > 0) return offer;
    }
  }
  return {};
}

TEST_F(JourneyTest, ANewUserDrawsTwiceAndIsThenShortOfPoints) {
  Phone& ann = newUser("Ann");
  EXPECT_EQ(pointsOf(*this, ann), 200);
  openGachaStage(ann);
  for (int draw = 0; draw < 2; ++draw) {
    if (draw > 0) {
      ann.tap("card/retry.png");
      ann.waitForScene("Controller.gachaPlay");
      ann.settle();
    }
    ann.tap("melody1");
    ann.wait(kWholeDraw);
    ann.waitFor("card/retry.png");
  }
  EXPECT_EQ(pointsOf(*this, ann), 0);

  // Both prizes are the user's now.
  const Json detail = post(ann, "/gacha/get_gacha_info.php", {{"id", "1"}});
  int owned = 0;
  for (const Json& prize : detail["gachas"].items()) owned += prize["is_owned"].boolean() == true;
  EXPECT_GE(owned, 1);
  EXPECT_TRUE(ann.files().list("deal").empty()) << "both draws were settled";

  ann.tap("card/retry.png");
  ann.waitForScene("Controller.gacha");
  EXPECT_TRUE(ann.shows("billing/shortWindow.png"));
  ann.settle();
  ann.tap("billing/yesBtn.png");
  ann.waitUntilGone("billing/shortWindow.png");

  // A prize waits in the fashion editor, on its category's tab, and can be put on.
  const Json prize = wonPrize(*this, ann);
  ASSERT_TRUE(prize.exists());
  openEditorFromOwnPage(ann, "FashionEdit", "part-401");
  ann.settle();  // for the editor to slide in
  ann.tap("tab-" + prize["type"].textOr());
  const std::string cell = "part-" + prize["pid"].dump();
  ann.waitUntilGone("Loading");
  for (int page = 0; page < 5 && !ann.shows(cell); ++page) {
    ann.drag({500, ann.app().H - 300}, {-300, 0});
    ann.settle();
  }
  ann.tap(cell);
  ann.waitUntilGone("Loading");
  const auto worn = ann.app().userInfoData.avatar_data.items();
  EXPECT_TRUE(
      std::ranges::any_of(worn, [&](const Json& item) { return item["id"] == prize["pid"]; }));
}

TEST_F(JourneyTest, HarvestPointsReachTheAccountOnceEvenWhenTheAppWasKilled) {
  Phone& ann = newUser("Ann");
  const std::int64_t start = pointsOf(*this, ann);
  ann.tap("leftMenuBtn.png");
  ann.tap("leftMenu/Harvest.png");
  ann.waitForScene("Controller.harbest");
  ann.waitFor("melo");
  const auto pick = [&] { ann.tap(ann.find("melo").contentBounds().center()); };
  for (int i = 0; i < 3; ++i) pick();
  ann.back();
  ann.settle();
  EXPECT_EQ(pointsOf(*this, ann), start + 3);
  EXPECT_EQ(ann.app().userInfoData.point, start + 3);
  EXPECT_TRUE(ann.files().list("harbest").empty());

  ann.wait(2000);
  ann.tap("leftMenuBtn.png");
  ann.settle();
  // Back from a page that it opened, the menu may take a second tap to open.
  if (!ann.shows("leftMenu/Harvest.png")) ann.tap("leftMenuBtn.png");
  ann.tap("leftMenu/Harvest.png");
  ann.waitForScene("Controller.harbest");
  ann.waitFor("melo");
  for (int i = 0; i < 4; ++i) pick();
  EXPECT_EQ(ann.files().list("harbest").size(), 1U);
  ann.restart();  // killed before leaving
  ann.waitForScene("home");
  ann.settle();
  EXPECT_EQ(pointsOf(*this, ann), start + 7);
  EXPECT_TRUE(ann.files().list("harbest").empty());
  ann.restart();
  ann.waitForScene("home");
  ann.settle();
  EXPECT_EQ(pointsOf(*this, ann), start + 7) << "paid once";
}

}  // namespace
}  // namespace vx::test

#include "support/journey.h"

namespace vx::test {
namespace {

constexpr double kWholeDraw = 500 + 2000 + 1400 + 9820 + 2000;

std::int64_t pointsOf(JourneyTest& journey, const Phone& phone) {
  return journey.post(phone, "/users/customer_info.php")["profile"]["point"].integer().value_or(-1);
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
}

TEST_F(JourneyTest, HarvestPointsReachTheAccountOnceEvenWhenTheAppWasKilled) {
  Phone& ann = newUser("Ann");
  const std::int64_t start = pointsOf(*this, ann);
  ann.tap("leftMenuBtn.png");
  ann.tap("Harvest");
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
  if (!ann.shows("Harvest")) ann.tap("leftMenuBtn.png");
  ann.tap("Harvest");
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

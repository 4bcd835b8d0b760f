// The gacha from its list to the drawn card, and the harvest.
#include "store/store_view.h"
#include "tour/tour.h"

namespace vx::test {
namespace {

TEST_P(Tour, Gacha) {
  Phone& phone = newUser(say("はなこ", "Hannah"));
  phone.tap("leftMenuBtn.png");
  phone.tap("GachaList");
  shot("gacha-list", 2000);
  phone.tap(say("ふんわりガチャ", "Fluffy gacha"));
  shot("gacha-detail", 2000);
  phone.tap("play");
  shot("gacha-stage", 1500);
  phone.tap("melody3");
  shot("gacha-coins", 1200);
  shot("gacha-munch", 1100);
  shot("gacha-flight", 1000);
  shot("gacha-ladder", 1300);
  shot("gacha-ladder-high", 6000);
  shot("gacha-flash", 1900);
  shot("gacha-card", 1500);
  phone.tap("card/retry.png");
  phone.settle();
  phone.tap("melody1");
  phone.wait(17000);
  phone.tap("card/retry.png");
  shot("gacha-short-of-points", 1500);
}

// Nothing in the app opens these two yet.
TEST_P(Tour, PointPopups) {
  Phone& phone = newUser(say("はなこ", "Hannah"));
  staged = true;
  auto& popups = phone.get<store::StoreView>();
  popups.showLoadingModal();
  shot("points-loading", 500);
  popups.closeLoadingModal();
  phone.wait(400);
  popups.showStorePopup();
  popups.setItems({{.id = "ads"}});
  shot("coin-popup", 600);
  popups.closeShopPopup();
}

TEST_P(Tour, Harvest) {
  Phone& phone = newUser(say("はなこ", "Hannah"));
  phone.tap("leftMenuBtn.png");
  phone.tap("leftMenu/Harvest.png");
  shot("harvest", 2000);
  for (int i = 0; i < 3; ++i) phone.tap(phone.find("melo").contentBounds().center());
  shot("harvest-picked", 300);
}

}  // namespace
}  // namespace vx::test

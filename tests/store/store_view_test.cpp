#include "store/store_view.h"

#include "core/back_library.h"
#include "support/test_app.h"

namespace vx::store {
namespace {

struct PointPopups : test::AppTest {
  PointPopups() {
    signIn();
    popups().addEventListener<ShortPointShown>(lifetime(),
                                               [this](const ShortPointShown&) { ++shown; });
    popups().addEventListener<ShortPointAnswer>(
        lifetime(), [this](const ShortPointAnswer& answer) { answers.push_back(answer.status); });
  }
  StoreView& popups() { return get<StoreView>(); }

  int shown = 0;
  std::vector<std::string> answers;
};

TEST_F(PointPopups, TheShortOfPointsPopupIsUpOnceAndAnswersBeforeItFades) {
  popups().showShortPointPopup();
  popups().showShortPointPopup();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(count("billing/shortWindow.png"), 1);
  tap("billing/noBtn.png");
  EXPECT_EQ(answers, std::vector<std::string>{"no"});
  // The gacha closes it on either answer.
  wait(100);
  popups().showShortPointPopup();
  EXPECT_EQ(shown, 1) << "not while it fades";
  wait(300);
  EXPECT_FALSE(shows("billing/shortWindow.png"));
  popups().showShortPointPopup();
  EXPECT_EQ(shown, 2);
}

TEST_F(PointPopups, TheBackKeyClosesTheShortOfPointsPopupWhereverItIsLeft) {
  open("home");
  const int entries = get<core::BackLibrary>().check();
  popups().showShortPointPopup();
  back();
  wait(400);
  EXPECT_FALSE(shows("billing/shortWindow.png"));
  EXPECT_EQ(get<core::BackLibrary>().check(), entries);

  popups().showShortPointPopup();
  tap("billing/yesBtn.png");
  EXPECT_EQ(get<core::BackLibrary>().check(), entries) << "an answer takes its entry away";
}

TEST_F(PointPopups, TheMascotTurnsEveryThreeSeconds) {
  popups().showLoadingModal();
  const Point window = find("billing/window.png").contentBounds().center();
  for (const char* frame : {"mascot1.png", "mascot2.png", "mascot3.png", "mascot1.png"}) {
    wait(150);
    EXPECT_TRUE(shows(frame)) << frame;
    const Point mascot = find(frame).contentBounds().center();
    EXPECT_NEAR(mascot.x, window.x, 1);
    EXPECT_NEAR(mascot.y, window.y - 60, 1);
    wait(2850);
  }
  popups().closeLoadingModal();
  wait(400);
  EXPECT_FALSE(shows("billing/window.png"));
}

TEST_F(PointPopups, TheCoinPopupLosesItsLoadingBoxWhateverTheListHolds) {
  popups().setItems({{"ads"}});  // closed: nothing
  popups().showStorePopup();
  settle();
  EXPECT_TRUE(shows("ui/spinner.png"));
  popups().setItems({});
  EXPECT_FALSE(shows("ui/spinner.png"));
  tap("billing/closeBtn.png");
  wait(400);
  EXPECT_FALSE(shows("billing/storeBgTall.png"));

  popups().showStorePopup();
  settle();
  popups().setItems({{.id = "ads", .limited = true}});
  tap("ads/reward_btn.png");
  waitFor(tr("RewardLimitReached"));
  popups().closeShopPopup();
  wait(400);
  EXPECT_FALSE(shows("ui/spinner.png"));
}

TEST_F(PointPopups, TheCoinPopupsCloseButtonSitsOnItsCornerAndEachItemHasItsPlace) {
  popups().showStorePopup();
  settle();
  const Rect background = find("billing/storeBgTall.png").contentBounds();
  const Point close = find("billing/closeBtn.png").contentBounds().center();
  EXPECT_NEAR(close.x, background.right() - 60, 1);
  EXPECT_NEAR(close.y, background.y - 30, 1);
  // The reward video is the second item, so its row is the second.
  popups().setItems({{.id = "coins"}, {.id = "ads"}});
  const Rect button = find("ads/reward_btn.png").contentBounds();
  EXPECT_NEAR(button.x, 50 + 10, 1);
  // The button's picture leaves a margin above it, under the popup's title band.
  EXPECT_GT(button.y - (SH + 135), 133);
  EXPECT_LT(button.y - (SH + 135), 133 + 25);
}

struct ShortScreen : test::AppTest {
  ShortScreen() : AppTest({.screen = {640, 960}}) { signIn(); }
};

TEST_F(ShortScreen, TheCoinPopupTakesItsShortBackground) {
  get<StoreView>().showStorePopup();
  settle();
  EXPECT_TRUE(shows("billing/storeBg.png"));
}

}  // namespace
}  // namespace vx::store

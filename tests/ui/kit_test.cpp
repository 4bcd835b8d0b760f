#include <gmock/gmock.h>

#include "contracts/notifications.h"
#include "contracts/timeline.h"
#include "contracts/ui.h"
#include "core/back_library.h"
#include "core/session.h"
#include "support/test_app.h"
#include "ui/loading.h"
#include "ui/menu.h"
#include "ui/response_popup.h"
#include "ui/screen_helpers.h"
#include "ui/tab.h"
#include "ui/table_view.h"
#include "ui/userimage.h"

namespace vx::test {
namespace {

using testing::ElementsAre;

struct Kit : AppTest {
  Holds& noticeHold() { return get<contracts::Notifications>().stop; }
  int backEntries() { return get<core::BackLibrary>().check(); }

  Group page = stage().sceneLayer().newGroup();
};

TEST_F(Kit, EveryWayOfClosingASheetReleasesAllThatItHeld) {
  Scope owner;
  ui::Sheet sheet;
  const std::vector<std::pair<Action, int>> waysAndCallbacks = {
      {[&] { sheet.close(), sheet.close(); }, 2},
      {[&] { sheet.remove(); }, 2},
      {[&] { sheet.close(), sheet.remove(); }, 2},
      {[&] { back(); }, 2},
      {[&] {
         tap({320, 100});
       },
       2},
      {[&] { get<contracts::Notifications>().tapedAction(); }, 2},
      {[&] { owner.renew(); }, 0},
      {[&] { get<core::Session>().logout(); }, 0}};
  for (const auto& [close, expected] : waysAndCallbacks) {
    int callbacks = 0;
    sheet = ui::Sheet(app(), {.owner = owner.lifetime(),
                              .motion = ui::Motion::fromBottom,
                              .closeOnFilter = true,
                              .holdAutoPlay = true,
                              .closeOnBanner = true,
                              .onClose = [&] { ++callbacks; },
                              .onClosed = [&] { ++callbacks; }});
    const Group group = sheet.group();
    group.newRect({0, 800, W, 300});
    wait(100);
    ASSERT_TRUE(noticeHold());
    ASSERT_EQ(backEntries(), 1);

    close();
    EXPECT_FALSE(sheet || noticeHold() || get<contracts::Timeline>().scrollControllerPause);
    EXPECT_EQ(backEntries(), 0);
    settle();
    EXPECT_FALSE(group);
    EXPECT_EQ(callbacks, expected);
  }
}

TEST_F(Kit, AMenuRowRunsOnceAndACaptionNever) {
  int runs = 0;
  ui::newMenu(app(), lifetime(), {{.str = "Sure?"}, {.str = "Do it", .action = [&] { ++runs; }}});
  tap("Sure?");
  EXPECT_TRUE(noticeHold());
  const Point row = find("Do it").contentBounds().center();
  tap(row);
  tap(row);
  settle();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(shows("Cancel"));
}

TEST_F(Kit, AToastBlocksThePageUntilItHasGoneAndEveryTypeCanBeShown) {
  int taps = 0;
  bool gone = false;
  page.newRect(app().screen()).onTap([&] { ++taps; });
  ui::responsePopup(app(), {.text = "Saved", .action = [&] { gone = true; }});
  tap({20, 20});
  wait(1100);
  EXPECT_FALSE(gone);
  wait(400);
  tap({20, 20});
  EXPECT_TRUE(gone);
  EXPECT_EQ(taps, 1);

  // A missing text or picture would be logged.
  for (int type = 0; type <= 45; ++type) ui::toast(app(), static_cast<ui::Toast>(type));
  wait(1500);
  EXPECT_EQ(count("toast"), 0);
}

TEST_F(Kit, ANewToastTakesThePlaceOfTheOneShown) {
  int ended = 0;
  ui::responsePopup(app(), {.text = "First", .action = [&] { ++ended; }});
  wait(300);
  ui::responsePopup(app(), {.text = "Second", .action = [&] { ++ended; }});
  EXPECT_EQ(count("toast"), 1);
  EXPECT_FALSE(shows("First"));
  EXPECT_EQ(ended, 1);
  wait(1500);
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(count("toast"), 0);
}

TEST_F(Kit, OnlyOneConnectionErrorIsUp) {
  get<contracts::Ui>().showConnectionError();
  get<contracts::Ui>().showConnectionError();
  settle();
  EXPECT_EQ(count("ConnectionError"), 1);
  tap("Refresh");
  waitUntilGone("ConnectionError");
}

TEST_F(Kit, LoadingBoxesAreReplacedAndRemovedByName) {
  ui::loadingModal(app());
  ui::loadingModal(app());
  ui::loadingModal(app(), {.name = "a"});
  ui::loadingModal(app(), {.name = "b"});
  EXPECT_EQ(count("Loading"), 3);
  ui::removeLoadingModal(app(), "a");
  EXPECT_EQ(count("Loading"), 1);
}

TEST_F(Kit, ASpinnerTurnsOnlyWhileItCanBeSeen) {
  ui::newSpinner(app(), {.group = page, .position = {100, 100}});
  const auto repaints = [&] {
    wait(300);
    stage().painted();
    wait(100);
    return stage().needsPaint();
  };
  EXPECT_TRUE(repaints());
  page.setVisible(false);
  EXPECT_FALSE(repaints());
  page.setVisible(true);
  EXPECT_TRUE(repaints());
}

TEST_F(Kit, ATabRunsItsActionAlsoWhenAlreadySelected) {
  std::string runs;
  const ui::Tab tab(
      app(),
      {page,
       {{.frame = {0, 0, 320, 90}, .first = true, .name = "A", .action = [&] { runs += 'A'; }},
        {.frame = {320, 0, 320, 90}, .name = "B", .action = [&] { runs += 'B'; }}}});
  tap("A");
  tap("B");
  EXPECT_EQ(tab.selected(), 1);
  tab.select(0);
  EXPECT_EQ(runs, "AB");
}

TEST_F(Kit, AListKeepsItsCellsStackedThroughQuickChanges) {
  const ScrollView view(page, {.frame = app().screen()});
  ui::TableView list(app(), {.group = view.content(), .y = 0});
  const auto cell = [&](int id) {
    const Group group = list.group().newGroup();
    group.newRect({0, 0, W, 100});
    group.newText({std::to_string(id)});
    return ui::TableCell{group, id};
  };
  list.request({cell(9)});
  list.request({cell(2), cell(3)});
  list.more({cell(5)});
  list.remove(3);
  list.insert(1, cell(4));
  list.newly({cell(1)}, view);
  settle();
  EXPECT_THAT(texts(), ElementsAre("1", "2", "4", "5"));
  EXPECT_EQ(list.cells().back().group.y(), 300);
  EXPECT_EQ(list.bottom(), 400);
}

TEST_F(Kit, AFullPullRefreshesOnceUntilItIsDone) {
  int refreshes = 0;
  const ui::PullArrow arrow =
      ui::pullToRefresh(app(), {.scrollView = ScrollView(page, {.frame = app().screen()}),
                                .onRefresh = [&] { ++refreshes; }});
  const auto pull = [&](double distance) {
    drag({320, 200}, {0, distance});
    settle();
    return refreshes;
  };
  EXPECT_EQ(pull(60), 0);
  EXPECT_EQ(pull(600), 1);
  EXPECT_EQ(pull(600), 1);
  arrow.setLoading(false);
  EXPECT_EQ(pull(600), 2);
}

TEST_F(Kit, AnIconKeepsItsPlaceholderUnlessAPictureComes) {
  http().serve("/good.png", png({40, 80}));
  http().serve("/broken.png", "no picture");
  for (const char* url : {"https://server.test/good.png", "http://server.test/broken.png",
                          "http://server.test/..", "../guestUserInfo.txt", ""}) {
    EXPECT_EQ(ui::newCircle(app(), {.group = page, .image_url = url}).width(), ui::kIconSize);
  }
  settle();
  EXPECT_EQ(count("no_userimage.png"), 4);
}

TEST_F(Kit, ADraggedPictureStaysOnTheScreen) {
  const Shape picture = page.newRect({220, 400, 200, 200});
  ui::pinchAndMove(app(), picture);
  drag({400, 500}, {-390, 50});
  EXPECT_EQ(picture.position(), Point(0, 550));
}

}  // namespace
}  // namespace vx::test

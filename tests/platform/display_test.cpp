// The display tree, input, scroll views and scenes.
#include "platform/display/input.h"
#include "platform/display/native_views.h"
#include "platform/display/scroll_view.h"
#include "support/test_platform.h"

namespace vx::test {
namespace {

struct Display : PlatformTest {
  Group root = stage().newGroup();
};

TEST_F(Display, AGroupMeasuresItsLiveChildrenHiddenOnesIncluded) {
  root.newRect({10, 10, 20, 20});
  const Shape spacer = root.newRect({0, 0, 100, 50}).hidden();
  EXPECT_EQ(root.size(), Size(100, 50));
  spacer.setRotation(90);
  EXPECT_NEAR(root.height(), 100, 1e-9);
  spacer.removeSelf();
  EXPECT_EQ(root.bounds(), Rect(10, 10, 20, 20));
}

TEST_F(Display, TheReferencePointMovesNothingAndIsThePivot) {
  const Shape box = root.newRect({100, 100, 40, 20});
  box.setReferencePoint(Anchor::topLeft);
  EXPECT_EQ(box.position(), Point(100, 100));
  box.setScale(-2, 2);
  EXPECT_EQ(box.contentBounds(), Rect(20, 100, 80, 40));

  const Text count = root.newText({.text = "9"}).at(Anchor::centerRight, {600, 50});
  count.setText("1000");
  EXPECT_NEAR(count.bounds().right(), 600, 1e-9);
}

TEST_F(Display, APictureWithoutANameIsMissingAndNoCrash) {
  const char* none = nullptr;
  EXPECT_FALSE(root.newImage(none));
  EXPECT_EQ(takeErrors().size(), 1U);
}

TEST_F(Display, AHandleToARemovedObjectDoesNothing) {
  const Group child = root.newGroup();
  const Shape orphan = stage().overlay().newRect({0, 0, 5, 5});
  const Lifetime life = child.lifetime();
  root.removeSelf();
  EXPECT_FALSE(life);
  EXPECT_FALSE(child.newText({.text = "late"}));
  child.setX(5);
  child.insert(orphan);
  EXPECT_EQ(child.x(), 0);
  EXPECT_FALSE(orphan);
}

TEST_F(Display, AViewMayRemoveItselfInItsOwnListenerAndIsFreedAfterwards) {
  const auto state = std::make_shared<int>(0);
  const auto view = root.attach<std::shared_ptr<int>>(state);
  root.newRect({0, 0, 100, 100}).onTap([this, counter = view.get()] {
    root.removeSelf();
    ++**counter;
  });
  tap({50, 50});
  wait(1);
  EXPECT_EQ(*state, 1);
  EXPECT_EQ(state.use_count(), 1);
}

TEST_F(Display, ATextFieldHearsNothingOnceItsGroupHasGone) {
  int heard = 0;
  const Group group = stage().newGroup();
  const TextField quiet = newTextBox(group, {.frame = {0, 0, 200, 100}});
  const TextField listening = newTextBox(
      group, {.frame = {0, 200, 200, 100}, .listener = [&](const TextFieldEvent&) { ++heard; }});
  quiet.setKeyboardFocus();  // without a listener of its own
  listening.setKeyboardFocus();
  EXPECT_EQ(heard, 1);
  const auto field = views().focused();
  ASSERT_TRUE(field);
  group.removeSelf();
  field->tell(TextFieldEvent::Phase::editing);
  EXPECT_EQ(heard, 1);
}

TEST_F(Display, OnlyVisibleChangesAskForPaint) {
  const Shape offScreen = root.newRect({700, 0, 10, 10});
  const Shape clipped = root.newContainer({0, 0, 50, 50}).newRect({100, 0, 10, 10});
  const Shape hidden = root.newGroup().hidden().newRect({0, 0, 10, 10});
  stage().painted();
  for (const Shape& shape : {offScreen, clipped, hidden}) shape.setRotation(45);
  EXPECT_FALSE(stage().needsPaint());
  offScreen.setX(600);
  EXPECT_TRUE(stage().needsPaint());
}

TEST_F(Display, TapsGoFrontToBackAndUpThroughParentsUntilTaken) {
  std::string order;
  const auto note = [&](const DisplayObject& object, std::string name, bool takes) {
    object.onTapEvent([&order, name, takes](const TapEvent&) {
      order += name;
      return takes;
    });
  };
  const Rect area{0, 0, 100, 100};
  note(root.newRect(area), "buried ", true);
  note(root.newRect(area).faded(0.01), "faint", true);
  note(root.newRect(area).faded(0), "clear ", true);
  const Group parent = root.newGroup();
  note(parent, "parent ", false);
  const Shape hitTestable = parent.newRect(area).hidden();
  hitTestable.setHitTestable(true);
  note(hitTestable, "child ", false);
  note(root.newContainer({0, 0, 10, 10}).newRect(area), "clipped ", true);
  tap({50, 50});
  EXPECT_EQ(order, "child parent faint");
}

TEST_F(Display, WhatTheLiftPutsOverTheFingerKeepsTheTapFromWhatLiesBehind) {
  int behind = 0;
  int buttonTaps = 0;
  const Rect area{0, 0, 100, 100};
  root.newRect(area).onTap([&] { ++behind; });
  const Group button = root.newGroup();
  button.newRect(area);
  button.onTap([&] { ++buttonTaps; });
  bool opensCover = false;
  button.onTouch([&](const TouchEvent& event) {
    if (!event.isOver()) return true;
    // Let go, the button draws its face anew, and may open a sheet and go.
    button.removeChildren();
    button.newRect(area);
    if (opensCover) {
      stage().overlay().newRect({0, 0, 640, 1136}).swallowInput();
      button.removeSelf();
    }
    return true;
  });
  tap({50, 50});
  EXPECT_EQ(buttonTaps, 1);
  opensCover = true;
  tap({50, 50});
  EXPECT_EQ(buttonTaps, 1);
  EXPECT_EQ(behind, 0);
}

TEST_F(Display, TheFocusKeepsATouchThatLeavesAndADragIsNoTap) {
  std::vector<TouchPhase> phases;
  const Shape knob = root.newRect({0, 0, 100, 100});
  knob.onTap([] { FAIL(); });
  knob.onTouch([&](const TouchEvent& event) {
    if (event.phase == TouchPhase::began) knob.takeFocus();
    if (phases.empty() || phases.back() != event.phase) phases.push_back(event.phase);
    return true;
  });
  drag(knob, {300, 0});
  EXPECT_EQ(phases, (std::vector{TouchPhase::began, TouchPhase::moved, TouchPhase::ended}));
}

struct Scrolling : Display {
  Scrolling() {
    view.content().newHitArea({0, 0, 640, 3000});
    button.onTap([this] { ++taps; });
    button.swallowInput();
    button.toFront();
    view.addListener(lifetime(), [this](const ScrollEvent& event) { ++events[event.phase]; });
  }

  ScrollView view{root, {.frame = {0, 100, 640, 1000}, .endPadding = 50}};
  Shape button = view.content().newRect({0, 500, 640, 100});
  int taps = 0;
  std::map<ScrollEvent::Phase, int> events;
};

TEST_F(Scrolling, AButtonInsideTapsAndStillLetsItScroll) {
  tap(button);
  drag(button, {0, -200});
  settle();
  EXPECT_EQ(taps, 1);
  EXPECT_NEAR(view.getContentPosition(), -200, 1);

  view.setIsLocked(true);
  drag(button, {0, -200});
  EXPECT_NEAR(view.getContentPosition(), -200, 1);
}

TEST_F(Scrolling, AThrowCoastsToTheLimitAndSpringsBack) {
  view.scrollToPosition(-1800);
  flick({320, 900}, {0, -200});
  wait(5000);
  EXPECT_EQ(view.getContentPosition(), 1000 - 3000 - 50);
  EXPECT_EQ(events[ScrollEvent::Phase::endLimit], 1);

  view.content().newHitArea({0, 3000, 640, 500});
  stage().input().wheel({320, 500}, {0, -9999});
  EXPECT_EQ(view.getContentPosition(), 1000 - 3500 - 50);
  EXPECT_EQ(events[ScrollEvent::Phase::endLimit], 2);
}

TEST_F(Scrolling, APullPastTheTopResistsAndCanBeHeldForARefresh) {
  view.addListener(lifetime(), [this](const ScrollEvent& event) {
    if (event.phase == ScrollEvent::Phase::startLimit) view.scrollToPosition(140, 100);
  });
  press({320, 200});
  moveBy({0, 400});
  EXPECT_NEAR(view.getContentPosition(), 200, 1);
  release();
  settle();
  EXPECT_EQ(view.getContentPosition(), 140);
}

TEST_F(Scrolling, ASwipeAcrossGoesToTheGroupAroundIt) {
  double travel = 0;
  root.onDrag(Axis::horizontal, [&](const TouchEvent& event) { travel = event.travel().x; });
  drag(button, {-150, -20});
  EXPECT_EQ(travel, -150);
  EXPECT_EQ(view.getContentPosition(), 0);
}

struct SceneChanges : PlatformTest {
  struct Page : Scene {
    Page(std::string name, std::string& log) : name(std::move(name)), log(log) {}
    void createScene(const Json&) override {
      note("create");
      view().newText({.text = name});
    }
    void willEnterScene(const Json&) override { note("will"); }
    void enterScene(const Json& params) override { note("enter" + params["id"].textOr()); }
    void exitScene() override { note("exit"); }
    void didExitScene() override { note("did"); }
    void destroyScene() override { note("destroy"); }
    void note(const std::string& step) { log += name + '.' + step + ' '; }

    std::string name;
    std::string& log;
  };

  SceneChanges() {
    for (const std::string name : {"a", "b", "c"}) {
      scenes().add(name, [this, name] { return std::make_unique<Page>(name, log); });
    }
    scenes().gotoScene("a");
    settle();
    log.clear();
  }
  ~SceneChanges() override { scenes().clear(); }

  std::string take() { return std::exchange(log, {}); }
  std::string log;
};

TEST_F(SceneChanges, TheOldSceneExitsInsideTheCallAndTheNewEntersAfterTheEffect) {
  scenes().gotoScene("b", {Effect::slideLeft, 200, Json::object({{"id", 7}})});
  EXPECT_EQ(take(), "a.exit b.create b.will ");
  wait(200);
  EXPECT_EQ(take(), "a.did b.enter7 ");
  EXPECT_EQ(texts(), std::vector<std::string>{"b"});

  scenes().gotoScene("b");
  settle();
  EXPECT_EQ(take(), "b.exit b.will b.did b.enter ");
  EXPECT_FALSE(scenes().gotoScene("nowhere"));
  EXPECT_EQ(take(), "");
}

TEST_F(SceneChanges, AChangeMayBeCutShortByAnotherOrByARemoval) {
  scenes().gotoScene("b", {Effect::fromRight, 200});
  wait(50);
  scenes().gotoScene("c", {Effect::crossFade, 200});
  scenes().removeScene("b");
  settle();
  EXPECT_EQ(take(),
            "a.exit b.create b.will a.did b.enter b.exit c.create c.will b.destroy c.enter ");
  EXPECT_EQ(texts(), std::vector<std::string>{"c"});
}

TEST_F(SceneChanges, AnOverlayGoesWhenTheSceneChanges) {
  scenes().showOverlay("c");
  settle();
  EXPECT_TRUE(shows("a") && shows("c"));
  take();
  scenes().gotoScene("b");
  EXPECT_EQ(take(), "c.exit c.did c.destroy a.exit b.create b.will ");
}

}  // namespace
}  // namespace vx::test

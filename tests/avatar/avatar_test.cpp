#include "avatar/avatar.h"

#include <gmock/gmock.h>

#include "avatar/figure/image_manager.h"
#include "contracts/avatars.h"
#include "support/test_app.h"

namespace vx::avatar {
namespace {

using test::expectFieldOrder;
using test::Reply;
using test::SentRequest;
using testing::ElementsAre;

constexpr char kGetAvatar[] = "/avatar/get_avatar.php";
constexpr UserId kMe{1};
constexpr UserId kOther{2};

Json part(const std::string& slot, Json url = "https://server.test/part.png") {
  return Json::object({{"type", "image"},
                       {"name", slot},
                       {"image_url", url},
                       {"contentWidth", 50},
                       {"contentHeight", 50}});
}

Json faceWith(std::vector<Json> items = {}) {
  for (const char* slot : {"eyes", "nose", "mouth"}) items.push_back(part(slot));
  return Json::array(items);
}

Json replyOf(const Json& list) { return Json::object({{"contents", list.dump()}}); }

struct Actor : test::AppTest {
  Actor() {
    signIn();
    http().serve("/part.png", test::png());
    actor.addEventListener<AvatarCreatedEvent>(lifetime(), [this](const auto&) { ++created; });
    actor.addEventListener<AvatarFailedEvent>(lifetime(), [this](const auto&) { ++failed; });
  }

  const Figure& show(const Json& list, UserId uid = kOther) {
    actor.view().destroy();
    http().reply(kGetAvatar, replyOf(list));
    actor.create(room, {.uid = uid});
    settle();
    return actor.view().figure();
  }

  int layerOf(const DisplayObject& object) const {
    const auto layers = actor.group().children();
    return std::ranges::find(layers, object) - layers.begin();
  }

  Json& ownList() { return app().userInfoData.avatar_data; }

  Group room = stage().newGroup();
  Avatar actor{app(), {.scale = 0.15, .position = {200, 600}, .avatarShadow = true}};
  int created = 0;
  int failed = 0;
};

TEST_F(Actor, FetchesAndDrawsTheFigureWhereItWasTold) {
  http().reply(kGetAvatar, replyOf(faceWith()));
  const Group holder = actor.create(room, {.uid = kOther, .scale = "space"});
  settle();

  expectFieldOrder(http().last(kGetAvatar), {"token", "uid", "target_uid", "scale", "language"});
  EXPECT_EQ(http().last(kGetAvatar).field("target_uid"), "2");
  EXPECT_EQ(http().last(kGetAvatar).field("scale"), "space");
  EXPECT_EQ(http().count("/part.png"), 1);
  EXPECT_EQ(created, 1);
  EXPECT_EQ(actor.group().parent(), holder);
  EXPECT_NEAR(actor.group().bounds().center().x, 200, 0.01);
  EXPECT_NEAR(actor.group().bounds().width, 1099 * 0.15, 0.01);
  EXPECT_EQ(actor.view().figure().part("eyes").bounds(), Rect(947 + 240, 694 + 750, 100, 100));
  EXPECT_NEAR(find("avatar/shadow.png").contentBounds().width, 104, 0.01);
}

TEST_F(Actor, TheFiguresEventNamesItsRequestAndItsUser) {
  std::vector<AvatarCreatedEvent> events;
  actor.addEventListener<AvatarCreatedEvent>(lifetime(),
                                             [&](const auto& event) { events.push_back(event); });
  show(faceWith(), kOther);
  actor.create(room, {.data = faceWith().dump()});
  settle();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].uid, kOther);
  EXPECT_FALSE(events[1].uid);
  for (const auto& event : events) EXPECT_EQ(event.id.size(), 7u);
  EXPECT_NE(events[0].id, events[1].id);
  // A figure that is no longer wanted is removed by its own group, the latest one by default.
  actor.view().destroy(events[0].group);
  EXPECT_FALSE(events[0].group);
  EXPECT_TRUE(events[1].group);
  actor.view().destroy();
  EXPECT_FALSE(events[1].group);

  int walks = 0;
  actor.addEventListener<RandomWalkEvent>(lifetime(), [&](const auto&) { ++walks; });
  actor.startWalk();
  EXPECT_EQ(walks, 1);
}

TEST_F(Actor, TheLoaderTakesOneItemAFrameAndTellsHowFarItHasCome) {
  std::vector<std::pair<std::size_t, std::size_t>> progress;
  app().runtime().addEventListener<PartsProgressEvent>(
      lifetime(), [&](const auto& event) { progress.emplace_back(event.count, event.countNum); });
  ImageManager manager(app());
  std::optional<PartsLoadedEvent> loaded;
  manager.addEventListener(lifetime(), [&](const PartsLoadedEvent& event) { loaded = event; });
  const auto colour = [](const char* name, int red) {
    return Json::object({{"type", "colorScheme"}, {"name", name}, {"r", red}});
  };
  ASSERT_TRUE(manager.ResourceManager(
      Json::array({colour("hairColor", 10), colour("skinColor", 20), colour("hairColor", 30)}),
      "abc1234", kOther));
  int frames = 0;
  while (!loaded && frames < 10) {
    wait(1000.0 / 60);
    ++frames;
  }
  EXPECT_EQ(frames, 4);
  EXPECT_THAT(progress, ElementsAre(std::pair(2u, 3u), std::pair(3u, 3u), std::pair(4u, 3u)));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->id, "abc1234");
  EXPECT_EQ(loaded->uid, kOther);
  EXPECT_EQ(loaded->response.color("hairColor"), Color(30, 255, 255));
  EXPECT_EQ(loaded->response.color("skinColor"), Color(20, 255, 255));

  EXPECT_FALSE(manager.ResourceManager(Json::array()));
  EXPECT_FALSE(manager.ResourceManager(Json("not a list")));
}

TEST_F(Actor, OnlyAGoodListOfTheOwnUserReplacesTheOwnList) {
  show(faceWith({part("cheek", 0)}), kMe);
  // Both colours and the 18 other optional slots have been added.
  ASSERT_EQ(ownList().size(), 4u + 2 + 18);
  EXPECT_EQ(ownList().at(4)["id"].intOr(), 209);
  const Json mine = ownList();
  actor.create(room, {.data = mine.dump()});
  settle();
  EXPECT_EQ(ownList(), mine);

  show(faceWith(), kOther);
  http().reply("/list.json", replyOf(faceWith()));
  actor.create(room, {.url = "http://server.test/list.json"});
  settle();
  EXPECT_EQ(created, 4);
  show(Json::array(), kMe);
  show(Json("no such user"), kMe);
  EXPECT_EQ(ownList(), mine);
}

TEST_F(Actor, EveryFailureIsReported) {
  const std::vector<Reply> replies{Reply::failure(), "<html>", replyOf(Json::array()),
                                   replyOf(Json::array({part("eyes"), part("nose")}))};
  for (const Reply& reply : replies) {
    http().reply(kGetAvatar, reply);
    const Group holder = actor.create(room, {.uid = kOther});
    settle();
    EXPECT_EQ(std::exchange(failed, 0), 1) << reply.body;
    EXPECT_EQ(holder.numChildren(), 0);
  }
  http().fail("/list.json");
  actor.create(room, {.url = "http://server.test/list.json"});
  settle();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(created, 0);
}

TEST_F(Actor, NothingArrivesInARemovedHolderOrForADestroyedActor) {
  http().reply(kGetAvatar, replyOf(faceWith()));
  for (const double time : {0.0, 40.0}) {
    const Group holder = actor.create(room, {.uid = kOther});
    auto shortLived = std::make_unique<Avatar>(app(), Avatar::Options{});
    shortLived->create(room, {.uid = kOther});
    wait(time);
    holder.removeSelf();
    shortLived.reset();
    settle();
  }
  EXPECT_EQ(created + failed, 0);
  EXPECT_FALSE(shows("avatar/head.png"));
}

TEST_F(Actor, WhatCannotBeHadIsLeftOutAndUnsafePathsAreNotFetched) {
  const auto document = [](const char* folder, const char* url) {
    return Json::object({{"type", "documentsImage"}, {"subDir", folder}, {"image_url", url}});
  };
  http().fail("/lost.png");
  http().reply("/gone.png", Reply::httpError(404));
  const Figure& figure = show(faceWith(
      {part("cheek", "http://server.test/lost.png"), part("eyebrow", "http://server.test/gone.png"),
       part("backAura", "0"), part("backTops", "http://server.test/.."),
       Json::object({{"type", "hologram"}}), 7, document("../out", "http://server.test/evil.png"),
       document("/abs", "http://server.test/evil.png"), document("", "http://server.test/evil.png"),
       document("extra", "http://server.test/part.png")}));

  EXPECT_EQ(created, 1);
  EXPECT_TRUE(figure.part("mouth"));
  for (const char* slot : {"cheek", "eyebrow", "backAura", "backTops"}) {
    EXPECT_FALSE(figure.part(slot)) << slot;
  }
  EXPECT_EQ(http().count("/evil.png"), 0);
  EXPECT_TRUE(files().checkDocument("extra/part.png"));
}

TEST_F(Actor, TheClothTypeDecidesTheLayers) {
  Figure figure = show(faceWith({part("centerTops").with("clothType", 2)}));
  EXPECT_LT(layerOf(figure.bodyGroup), layerOf(figure.frontLegGroup));
  EXPECT_EQ(layerOf(figure.part("centerTops")), layerOf(figure.faceGroup) + 1);
  EXPECT_EQ(figure.viewType, "");

  figure = show(faceWith({part("centerTops").with("clothType", 3), part("headGoods").with("id", 3),
                          part("faceGoods").with("id", 1), part("faceGoods").with("id", 2),
                          part("frontGoods").with("id", 9)}));
  EXPECT_GT(layerOf(figure.bodyGroup), layerOf(figure.frontLegGroup));
  EXPECT_EQ(figure.part("centerTops").parent(), figure.bodyGroup);
  EXPECT_EQ(figure.viewType, "setup");
  EXPECT_THAT(figure.goodsTable, ElementsAre(9, 1, 2, 3));
}

TEST_F(Actor, AnEmptyHairSlotShowsTheAppsOwnHairUnlessAChargingHairIsWorn) {
  const Json back = part("mainBackHair", 0);
  Figure figure = show(faceWith({back, part("mainFrontHair", 0)}));
  EXPECT_TRUE(shows("default-fronthair.png"));
  EXPECT_EQ(find("default-backhair.png").bounds(), Rect(947, 694, 1098, 1396));

  figure = show(faceWith({back, part("chargingBackHair").with("x", 1000).with("y", 500)}));
  EXPECT_FALSE(shows("default-backhair.png"));
  EXPECT_EQ(figure.part("mainBackHair").bounds(), Rect(1274, 849, 100, 100));
}

TEST_F(Actor, ATapForTheMiniProfileGoesNoFurther) {
  int tapsBehind = 0;
  room.newHitArea(app().screen()).onTap([&] { ++tapsBehind; });
  show(faceWith());
  actor.view().showUserMinipage(kOther);
  tap("avatar/head.png");
  EXPECT_EQ(tapsBehind, 0);
}

TEST_F(Actor, CarriedObjectsNeverReadMirrored) {
  show(faceWith());
  const Text before = room.newText({.text = "Ann"});
  const Text after = room.newText({.text = "Ben"});
  const std::string id = actor.setObject(before);
  EXPECT_EQ(before.position(), Point(947, 694));
  actor.lookUpCenter();
  actor.setObject(after, {500, 0});
  EXPECT_THAT((std::array{actor.group().xScale(), before.xScale(), after.xScale()}),
              ElementsAre(-0.15, -1, -1));

  actor.walkToTarget(500);
  wait(3100);
  EXPECT_EQ(actor.group().x(), 500);
  EXPECT_THAT((std::array{actor.group().xScale(), before.xScale(), after.xScale()}),
              ElementsAre(0.15, 1, 1));

  EXPECT_TRUE(actor.removeObject(id));
  EXPECT_FALSE(actor.removeObject(id));
  actor.removeAllObjects();
  EXPECT_FALSE(before || after);
}

TEST_F(Actor, WalksDoNotCarryTheFigureUpOrDownTheRoom) {
  show(faceWith());
  for (int walk = 0; walk < 8; ++walk) {
    actor.walkToTarget(walk % 2 ? 100 : 500);
    wait(3200);
  }
  EXPECT_NEAR(actor.group().y(), 600, 11);
}

TEST_F(Actor, TheBobTurnsAtTheStartOfEachMoveAndCarriesOverToTheNextWalk) {
  show(faceWith());
  const double floor = actor.group().y();
  actor.walkToTarget(500, 123);
  wait(600);
  EXPECT_NEAR(actor.group().y(), floor - 10, 0.01) << "a new actor bobs up first";
  wait(150);  // a quarter into the second move, down
  actor.stopEvent();
  const double cut = actor.group().y();
  EXPECT_GT(cut, floor - 10);
  // Two moves were begun, so the next walk begins up again, from where the figure stands.
  actor.walkToTarget(100);
  wait(600);
  EXPECT_NEAR(actor.group().y(), cut - 10, 0.01);
}

TEST_F(Actor, AMotionCutAtAnyMomentLeavesTheRestPoseWithBothEyesAndMouth) {
  const Figure& figure = show(faceWith({part("mainBackHair")}));
  const auto pose = [&] {
    return std::tuple(figure.faceGroup.bounds(), figure.frontArmGroup.bounds(),
                      figure.backArmGroup.bounds(), figure.part("mainBackHair").bounds(),
                      figure.part("eyes").alpha(), figure.part("mouth").alpha(),
                      figure.faceGroup.numChildren());
  };
  const auto rest = pose();
  using M = AvatarMotions;
  for (const auto motion : {&M::grin, &M::laugh, &M::bleah, &M::yawn, &M::sing}) {
    for (const double time : {50, 150, 700, 1150}) {
      (actor.motions().*motion)([] {});
      wait(time);
      EXPECT_NE(pose(), rest);
      actor.endedEventOfChat();
      wait(600);
      EXPECT_EQ(pose(), rest) << "cut after " << time;
    }
    int done = 0;
    (actor.motions().*motion)([&] { ++done; });
    wait(2000);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(pose(), rest);
  }
}

TEST_F(Actor, TheMouthTalksThroughBlinksAndTheRoomsLoopUntilItIsEnded) {
  const Figure& figure = show(faceWith());
  actor.randomActionOnSpace();
  wait(2000);
  actor.chat();
  actor.chat();
  wait(300);
  for (int syllable = 0; syllable < 30; ++syllable, wait(400)) {
    EXPECT_EQ(count("chatMouth2.png"), 1 - syllable % 2);
    EXPECT_EQ(count("chatMouth1.png"), syllable % 2);
    EXPECT_EQ(figure.part("mouth").alpha(), 0);
  }
  actor.endedEventOfChat();
  EXPECT_EQ(figure.faceGroup.numChildren(), 1);
  EXPECT_EQ(figure.part("mouth").alpha(), 1);

  // The next tick brings it back to life, and only stopping the loops ends that.
  waitFor("winkEyes.png");
  actor.stopEvent(true);
  wait(21'500);
  EXPECT_EQ(figure.faceGroup.numChildren(), 1);
}

TEST_F(Actor, TheFigureFadesOutRisingAndInAgain) {
  show(faceWith());
  actor.motions().logout();
  wait(600);
  EXPECT_EQ(actor.group().y(), 500);
  EXPECT_EQ(actor.group().alpha(), 0);
  actor.motions().encount();
  wait(400);
  EXPECT_EQ(actor.group().alpha(), 1);
}

TEST_F(Actor, TheHeadSwaysToTheSideAndBackUntilStopped) {
  const Figure& figure = show(faceWith());
  const double rest = figure.faceGroup.x();
  actor.motions().swayHeadSideways();
  wait(520);
  EXPECT_NEAR(figure.faceGroup.x(), rest + 30, 0.01);
  wait(500);
  EXPECT_NEAR(figure.faceGroup.x(), rest, 0.01);
  wait(250);
  actor.stopEvent();
  EXPECT_EQ(figure.faceGroup.x(), rest);
  wait(1000);
  EXPECT_EQ(figure.faceGroup.x(), rest);
}

TEST_F(Actor, APagesAvatarIdlesUntilItsGroupGoes) {
  http().reply(kGetAvatar, replyOf(faceWith()));
  get<contracts::Avatars>().showAvatar(room.at({320, 500}), kOther, 0.5);
  waitFor("winkEyes.png");
  EXPECT_NEAR(find("avatar/head.png").contentBounds().center().x, 320, 20);
  room.removeSelf();
  wait(11'000);
  EXPECT_FALSE(shows("avatar/head.png"));
}

TEST_F(Actor, AThumbnailIsOneFrameOfAPartsSheet) {
  show(faceWith());
  PartImageOptions options{.group = room,
                           .filePath = "part.png",
                           .size = {333, 200},
                           .frameIndex = 4,
                           .contentSize = {332, 200},
                           .scale = 2,
                           .position = {10, 20}};
  const Image image = displayImage(options);
  EXPECT_EQ(image.bounds(), Rect(10, 20, 332, 200));
  EXPECT_EQ(image.frame(), 3);

  for (const char* file : {"0", "missing.png"}) {
    EXPECT_FALSE(displayImage({.group = room, .filePath = file, .size = {10, 10}})) << file;
  }
  options.frameIndex = 5;
  EXPECT_FALSE(displayImage(options));
}

TEST_F(Actor, AFailedBuildCanBeRecoveredFromItsOwnListener) {
  http().reply("/avatar/recovery.php", replyOf(faceWith()));
  actor.addEventListener<AvatarFailedEvent>(lifetime(),
                                            [this](const auto&) { actor.recovery(room, kMe); });
  for (const Json& broken : {Json::array(), Json::array({part("eyes")})}) {
    show(broken, kMe);
    EXPECT_TRUE(actor.group());
  }
  EXPECT_EQ(failed, 2);
  // No scale: the recovered figure is the one of the page that asked.
  const SentRequest& recovery = http().last("/avatar/recovery.php");
  expectFieldOrder(recovery, {"token", "uid", "target_uid", "language"});
  EXPECT_FALSE(recovery.has("scale"));
}

TEST_F(Actor, ARecoveredFigureArrivesStill) {
  show(faceWith(), kMe);
  actor.randomActionOnPage();
  actor.view().destroy();
  http().reply("/avatar/recovery.php", replyOf(faceWith({part("cheek")})));
  actor.recovery(room, kMe);
  wait(12'000);
  EXPECT_EQ(ownList().at(0)["name"].textOr(), "cheek");
  EXPECT_EQ(actor.view().figure().faceGroup.numChildren(), 1);
}

}  // namespace
}  // namespace vx::avatar

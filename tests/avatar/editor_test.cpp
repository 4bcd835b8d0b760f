#include <gmock/gmock.h>

#include "avatar/editor/avatar_edit_view.h"
#include "avatar/editor/avatar_parts_model.h"
#include "avatar/preavatar.h"
#include "support/test_app.h"
#include "ui/loading.h"

namespace vx::avatar {
namespace {

using test::Reply;

Json item(const std::string& name, Json id = Json()) {
  return Json::object({{"type", "image"}, {"name", name}, {"image_url", "a.png"}}).with("id", id);
}

std::vector<std::string> names(const Json& list) {
  std::vector<std::string> found;
  for (const Json& entry : list.items()) {
    found.push_back(entry["name"].textOr() + (entry["image_url"].textOr() == "0" ? "-" : ""));
  }
  return found;
}

struct PartsModel : test::AppTest {
  PartsModel() { signIn(); }

  Json& list() { return app().userInfoData.avatar_data; }

  AvatarPartsModel model{app(), "fashion"};
};

TEST_F(PartsModel, TheSaveSendsEachIdOnceAndTakesTheSavedList) {
  list() =
      Json::array({item("eyes", 3), item("nose", 5), item("mouth", 3), item("frontTops"),
                   Json::object({{"type", "colorScheme"}, {"name", "hairColor"}, {"id", 209}})});
  std::vector<bool> tutorial;
  get<AvatarPartsModule>().addEventListener<PostPartsFinishEvent>(
      lifetime(), [&](const PostPartsFinishEvent& event) { tutorial.push_back(event.tutorial); });
  get<AvatarPartsModule>().mode = 1;
  model.postParts();
  test::SentRequest& save = http().last("/avatar/post_parts.php");
  EXPECT_EQ(save.order, (std::vector<std::string>{"token", "token", "uid", "language", "parts_ids",
                                                  "update_type", "mode"}));
  EXPECT_EQ(save.field("parts_ids"), "3, 5, 209");
  EXPECT_EQ(save.field("update_type"), "fashion");
  EXPECT_EQ(save.field("mode"), "1");
  const Json saved = Json::array({item("eyes", 7)});
  save.reply(Json::object({{"result", "success"}, {"contents", saved.dump()}}).dump());
  EXPECT_EQ(list(), saved);
  EXPECT_EQ(tutorial, std::vector<bool>{true});
}

TEST_F(PartsModel, TheTutorialConfirmStandsAtOnceAndFadesAwayIn300Milliseconds) {
  AvatarEditView::showTutorialPopupGroup(app());
  AvatarEditView::showTutorialPopupGroup(app());
  wait(20);  // a frame
  EXPECT_EQ(count("avatar/window.png"), 1);
  const Group popup = find("avatar/window.png").parent();
  EXPECT_EQ(popup.alpha(), 1);
  tap("billing/noBtn.png");
  wait(150);
  EXPECT_GT(popup.alpha(), 0);
  EXPECT_TRUE(shows("avatar/window.png"));
  wait(200);
  EXPECT_FALSE(shows("avatar/window.png"));
}

TEST_F(PartsModel, AFailedSaveKeepsTheListAndSaysSo) {
  const Json mine = Json::array({item("eyes", 3)});
  int finished = 0, failed = 0;
  get<AvatarPartsModule>().addEventListener<PostPartsFinishEvent>(lifetime(),
                                                                  [&](const auto&) { ++finished; });
  get<AvatarPartsModule>().addEventListener<PostPartsFailedEvent>(lifetime(),
                                                                  [&](const auto&) { ++failed; });
  for (const std::string& reply :
       {Reply::failure("part not owned").body, std::string("not json"),
        std::string(R"({"result":"success"})"), std::string(R"({"contents":"[]"})"),
        std::string(R"({"contents":"{\"a\":1}"})")}) {
    list() = mine;
    ui::loadingModal(app());
    model.postParts();
    http().last("/avatar/post_parts.php").reply(reply);
    EXPECT_EQ(list(), mine) << reply;
    EXPECT_FALSE(shows("Loading")) << reply;
  }
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(failed, 5);
}

TEST_F(PartsModel, TheRulesEmptyAndRemoveSlots) {
  struct Case {
    std::string category;
    int clothType;
    std::vector<std::string> after;
  };
  const std::vector<Case> cases{
      {"setup", 3, {"centerTops", "frontTops-", "backTops-"}},
      {"bottoms", 1, {"centerTops", "frontTops", "backTops", "centerBottoms"}},
      {"bottoms",
       2,
       {"centerTops", "frontTops", "backTops", "centerBottoms", "frontBottoms-", "backBottoms-"}},
      {"tops", -1, {"centerBottoms", "frontBottoms", "backBottoms"}},
      {"chargingHair",
       0,
       {"centerTops", "frontTops", "backTops", "centerBottoms", "frontBottoms", "backBottoms",
        "mainFrontHair-"}},
  };
  for (const Case& rule : cases) {
    list() =
        Json::array({item("centerTops", 1), item("frontTops", 1), item("backTops", 1),
                     item("centerBottoms", 2), item("frontBottoms", 2), item("backBottoms", 2)});
    if (rule.category == "chargingHair") {
      std::vector<Json> items = list().items();
      items.push_back(item("mainFrontHair", 4));
      list() = Json::array(items);
    }
    model.changeParts(rule.category, rule.clothType);
    EXPECT_EQ(names(list()), rule.after) << rule.category << " " << rule.clothType;
  }
}

TEST_F(PartsModel, AnUnansweredFetchIsSentAgainUntilTheEditorGoes) {
  auto editor = std::make_unique<AvatarPartsModel>(app(), "face");
  std::vector<std::string> types;
  editor->addEventListener<GetPartsEvent>(
      lifetime(), [&](const GetPartsEvent& event) { types.push_back(event.type); });
  editor->getParts("eyes");
  EXPECT_EQ(http().last("/avatar/get_parts.php").order,
            (std::vector<std::string>{"token", "token", "uid", "language", "type", "update_type"}));
  EXPECT_EQ(http().last("/avatar/get_parts.php").field("type"), "eyes");
  wait(AvatarPartsModel::kResendTime);
  EXPECT_EQ(http().count("/avatar/get_parts.php"), 2);
  http().last("/avatar/get_parts.php").reply(R"({"contents":[]})");
  wait(2 * AvatarPartsModel::kResendTime);
  EXPECT_EQ(http().count("/avatar/get_parts.php"), 2);
  EXPECT_EQ(types, std::vector<std::string>{"eyes"});

  editor->getParts("nose");
  editor.reset();
  wait(2 * AvatarPartsModel::kResendTime);
  EXPECT_EQ(http().count("/avatar/get_parts.php"), 3);
}

// Numbers far out of range are read without overflow: a tint is held to its channel's range.
TEST(PartOffers, NumbersOutOfRangeAreHeldOrDropped) {
  const auto offers = AvatarPartOfferRecord::readList(Json::parse(R"([
      {"pid":1,"r":1e308,"g":-1e308,"b":"7.9","rarity":1e300,"having_num":4294967296,
       "clothType":1e300}])"));
  ASSERT_TRUE(offers && offers->size() == 1);
  const AvatarPartOfferRecord& offer = offers->front();
  EXPECT_EQ(offer.color, (Color{255, 0, 7}));
  EXPECT_EQ(offer.rarity, std::nullopt);
  EXPECT_EQ(offer.having_num, std::nullopt);
  EXPECT_EQ(offer.clothType, 0);
}

TEST_F(PartsModel, ColourPartsLabelTheHairColoursOfTheSameShade) {
  model.setColorID(Json::parse(R"([{"pid":205,"r":"150","g":80,"b":0},
                                   {"pid":206,"r":1,"g":2,"b":3},
                                   {"pid":213,"r":191,"g":107,"b":255}])"));
  const auto& ids = get<AvatarPartsModule>().hairColorIds;
  ASSERT_EQ(ids.size(), 13U);
  EXPECT_EQ(ids[0], Json(205));
  EXPECT_EQ(ids[12], Json(213));
  EXPECT_FALSE(ids[1].exists());
  // Another model of the run finds them.
  AvatarPartsModel other(app(), "face");
  other.setColorID(Json::array({}));
  EXPECT_EQ(get<AvatarPartsModule>().hairColorIds[0], Json(205));
}

TEST_F(PartsModel, LightModeFlipsAndTellsTheServer) {
  lightMode(app());
  waitFor("LightModeTurnedOn");
  EXPECT_EQ(http().last("/users/set_light_mode.php").order,
            (std::vector<std::string>{"token", "token", "uid", "language", "mode"}));
  EXPECT_EQ(http().last("/users/set_light_mode.php").field("mode"), "1");
  settle();
  lightMode(app());
  EXPECT_FALSE(app().userInfoData.lightMode);
  EXPECT_EQ(http().last("/users/set_light_mode.php").field("mode"), "0");
}

TEST_F(PartsModel, ASubstituteRemovedBeforeItsAnnouncementStaysSilent) {
  const Group room = stage().newGroup();
  int announced = 0;
  Preavatar shown(app()), gone(app());
  for (Preavatar* substitute : {&shown, &gone}) {
    substitute->addEventListener<AvatarCreatedEvent>(lifetime(), [&](const auto&) { ++announced; });
    substitute->setMoveArea(W - 50, app().H - 80, 50, app().H - 420);
    const Group group = substitute->create(room, UserId(2), "");
    EXPECT_GE(group.x(), 50);
    EXPECT_LE(group.y(), app().H - 80);
  }
  const Group label = room.newGroup();
  shown.setObject(label);
  EXPECT_EQ(label.parent(), shown.group());
  EXPECT_DOUBLE_EQ(label.xScale(), 0.15);
  gone.destroy();
  wait(100);
  EXPECT_EQ(announced, 1);

  // What the actor would move, a picture leaves as it is.
  const Point spot = shown.group().position();
  const int requests = http().count();
  shown.lookUpCenter();
  shown.randomActionOnSpace();
  shown.walkToTarget(spot.x + 200, spot.y);
  shown.chat();
  shown.endedEventOfChat();
  shown.stopEvent(true);
  shown.showUserMinipage(UserId(2));
  wait(10'000);
  EXPECT_EQ(shown.group().position(), spot);
  EXPECT_DOUBLE_EQ(shown.group().xScale(), 1);
  EXPECT_EQ(label.parent(), shown.group());
  EXPECT_EQ(http().count(), requests);
  EXPECT_FALSE(shows("mini card"));

  // Its picture opens the user's mini profile card, and closes it again.
  tap(shown.group());
  waitFor("mini card");
  settle();
  tap(shown.group());
  waitUntilGone("mini card");
}

}  // namespace
}  // namespace vx::avatar

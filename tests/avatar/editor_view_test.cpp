#include <gmock/gmock.h>

#include "avatar/editor/avatar_edit_scene.h"
#include "avatar/figure/figure.h"
#include "core/scene_library.h"
#include "support/media.h"
#include "support/test_app.h"

namespace vx::avatar {
namespace {

using test::Reply;
using test::SentRequest;

constexpr char kGetParts[] = "/avatar/get_parts.php";
constexpr char kPostParts[] = "/avatar/post_parts.php";
constexpr char kUpload[] = "/upload/userimage_upload.php";
constexpr char kUpdateProfile[] = "/users/update_profile.php";

Json piece(const std::string& slot) {
  return Json::object({{"type", "image"},
                       {"name", slot},
                       {"image_url", "https://server.test/part.png"},
                       {"contentWidth", 50},
                       {"contentHeight", 50}});
}

Json ownAvatar() {
  return Json::array({piece("eyes").with("id", 321), piece("nose").with("id", 381),
                      piece("mouth").with("id", 361),
                      Json::object({{"type", "colorScheme"},
                                    {"name", "skinColor"},
                                    {"id", 101},
                                    {"r", 255},
                                    {"g", 227},
                                    {"b", 204}})});
}

Json offer(int pid, const std::string& type, bool thumbnail = true) {
  Json offer = Json::object({{"pid", pid}, {"type", type}, {"rarity", 2}});
  if (thumbnail) {
    offer = offer.with("image_url", Json::object({{"image_url", "https://server.test/thumb.png"},
                                                  {"contentWidth", 318},
                                                  {"contentHeight", 332}})
                                        .dump());
  }
  if (type != "skinColor") {
    offer = offer.with("contents", Json::object({{"pieces", Json::array({piece(type)})}}).dump());
  }
  return offer;
}

Reply offers(std::vector<Json> list) {
  return Json::object({{"result", "success"}, {"contents", Json::array(list)}}).dump();
}

struct Editor : test::AppTest {
  Editor() {
    signIn();
    http().reply("/avatar/get_avatar.php", Json::object({{"contents", ownAvatar().dump()}}).dump());
    http().serve("/part.png", test::png());
    http().serve("/thumb.png", test::png({318, 332}));
    http().reply(kGetParts, offers({offer(101, "skinColor"), offer(102, "skinColor")}));
  }

  void open(const char* scene = kFaceEditor) {
    get<core::SceneLibrary>().gotoScene(scene);
    waitFor("part-101");
    waitUntilGone("Loading");
    settle();  // for the scene to slide in
  }

  SentRequest& pick(const char* tab, const std::string& part, Reply reply) {
    http().reply(kGetParts, std::move(reply));
    tap(tab);
    waitFor(part);
    waitUntilGone("Loading");
    tap(part);
    waitUntilGone("Loading");
    tap("btn/saveBtn.jpg");
    return http().last(kPostParts);
  }
};

TEST_F(Editor, TheGridTakesOnlyItsCategorysAnswerAndShowsWhatItCan) {
  http().stall(kGetParts);
  get<core::SceneLibrary>().gotoScene(kFaceEditor);
  wait(AvatarPartsModel::kResendTime);
  ASSERT_EQ(http().count(kGetParts), 2);
  SentRequest& late = *http().sent(kGetParts).front();
  http().last(kGetParts).reply(offers({offer(101, "skinColor")}));
  waitFor("part-101");
  settle();

  tap("tab-eyes");
  late.reply(offers({offer(901, "skinColor")}));
  settle();
  EXPECT_FALSE(shows("part-901"));
  EXPECT_TRUE(shows("Loading"));
  // Below the back and gacha buttons, which stay usable; its word stands under the spinner.
  EXPECT_DOUBLE_EQ(find("loading").contentBounds().y, 120);
  EXPECT_EQ(find("Loading").contentBounds().center(), Point(W / 2, app().H / 2 + 80 + 54));

  // A part without thumbnail or rarity, and a thumbnail that cannot be had, still make cells.
  http().serve("/gone.png", Reply::httpError(404).body);
  Json broken =
      offer(322, "eyes")
          .with("image_url", Json::object({{"image_url", "https://server.test/gone.png"}}).dump());
  http().last(kGetParts).reply(offers({offer(321, "eyes", false).with("rarity", Json()), broken}));
  waitFor("part-322");
  EXPECT_TRUE(shows("part-321"));
  waitUntilGone("Loading");

  tap("tab-nose");
  http().last(kGetParts).reply(R"({"result":"success"})");
  waitUntilGone("Loading");
  EXPECT_EQ(count("Images/avatar/noitem.png"), 8);
}

TEST_F(Editor, NinePartsMakeTwoPagesWithADotEachThatShowsThePageOnShow) {
  std::vector<Json> nine;
  for (int pid = 101; pid <= 109; ++pid) nine.push_back(offer(pid, "skinColor"));
  http().reply(kGetParts, offers(nine));
  open();
  const Point first{W / 2 - 17.5, app().H - 110}, second{W / 2 + 17.5, app().H - 110};
  ASSERT_EQ(count("pointGreen"), 1);
  ASSERT_EQ(count("pointGray"), 1);
  EXPECT_EQ(find("pointGreen").contentBounds().center(), first);
  EXPECT_DOUBLE_EQ(find("pointGreen").contentBounds().width, 14);
  EXPECT_EQ(find("pointGray").contentBounds().center(), second);

  drag({W / 2, app().H - 300}, {-100, 0});
  settle();
  EXPECT_EQ(find("pointGreen").contentBounds().center(), second);
  EXPECT_EQ(find("pointGray").contentBounds().center(), first);
  EXPECT_TRUE(shows("part-109"));
}

TEST_F(Editor, ASaveIsDoneOnlyWhenThePartsAndTheIconAreBothThrough) {
  http().reply(kUpload, R"({"status":"OK","url":"https://server.test/icon.png"})");
  http().reply(kUpdateProfile, Reply::success());
  const std::string oldIcon = app().userInfoData.userImageUrl;
  open();

  // The parts are refused: not saved, and the profile keeps its icon.
  SentRequest& refused =
      pick("tab-eyes", "part-322", offers({offer(321, "eyes"), offer(322, "eyes")}));
  EXPECT_EQ(refused.field("parts_ids"), "322, 381, 361, 101, 209");
  refused.reply(Reply::failure("part not owned"));
  waitFor("AvatarNotSaved");
  waitUntilGone("AvatarNotSaved");
  waitUntilGone("Loading");
  EXPECT_EQ(http().count(kUpdateProfile), 0);
  EXPECT_EQ(app().userInfoData.userImageUrl, oldIcon);
  back();
  waitFor("AvatarUnsaved");
  tap("Cancel");
  waitUntilGone("AvatarUnsaved");

  // The parts are saved but the icon upload fails: the icon stays, and save works again.
  http().reply(kUpload, Reply::failure("not a picture"));
  const int profileUpdates = http().count(kUpdateProfile);
  tap("btn/saveBtn.jpg");
  ASSERT_EQ(http().count(kPostParts), 2);
  SentRequest& saved = http().last(kPostParts);
  saved.reply(Json::object({{"result", "success"}, {"contents", ownAvatar().dump()}}).dump());
  waitFor("AvatarNotSaved");
  waitUntilGone("AvatarNotSaved");
  waitUntilGone("Loading");
  EXPECT_EQ(http().count(kUpdateProfile), profileUpdates);
  EXPECT_EQ(app().userInfoData.userImageUrl, oldIcon);
  EXPECT_TRUE(app().userInfoData.face_edit);
  const int posts = http().count(kPostParts);
  http().reply(kUpload, R"({"status":"OK","url":"https://server.test/icon.png"})");
  tap("btn/saveBtn.jpg");
  EXPECT_EQ(http().count(kPostParts), posts + 1);
  http()
      .last(kPostParts)
      .reply(Json::object({{"result", "success"}, {"contents", ownAvatar().dump()}}).dump());
  waitFor("AvatarSaved");
  EXPECT_EQ(app().userInfoData.userImageUrl, "https://server.test/icon.png");
}

// The new icon becomes the profile's only when the profile update has gone through.
TEST_F(Editor, ARefusedOrLostProfileUpdateKeepsTheOldIcon) {
  http().reply(kUpload, R"({"status":"OK","url":"https://server.test/icon.png"})");
  const std::string oldIcon = app().userInfoData.userImageUrl;
  open();
  const Reply saved =
      Json::object({{"result", "success"}, {"contents", ownAvatar().dump()}}).dump();
  http().reply(kUpdateProfile, Reply::failure("busy"));
  pick("tab-eyes", "part-322", offers({offer(321, "eyes"), offer(322, "eyes")})).reply(saved);
  waitFor("AvatarNotSaved");
  EXPECT_EQ(http().last(kUpdateProfile).field("userimage_url"), "https://server.test/icon.png");
  EXPECT_EQ(app().userInfoData.userImageUrl, oldIcon);
  waitUntilGone("AvatarNotSaved");
  waitUntilGone("Loading");

  http().reply(kUpdateProfile, Reply::transportError());
  tap("btn/saveBtn.jpg");
  http().last(kPostParts).reply(saved);
  // While the update is on its way, and after the request frame has given it up.
  EXPECT_EQ(app().userInfoData.userImageUrl, oldIcon);
  waitFor("AvatarNotSaved");
  tap("Refresh");
  takeErrors();
  EXPECT_EQ(app().userInfoData.userImageUrl, oldIcon);
}

TEST_F(Editor, TheSavedIconIsTheFaceMirroredUnderTheRoundMask) {
  // A red nose left of the face's middle, where an unmirrored figure has its front.
  std::vector<Json> list = ownAvatar().items();
  list[1] = piece("nose")
                .with("id", 381)
                .with("image_url", "https://server.test/red.png")
                .with("x", kFaceCenter.x - 120)
                .with("y", kFaceCenter.y - 50);
  http().serve("/red.png", test::png({50, 50}, {230, 20, 20}));
  http().reply("/avatar/get_avatar.php",
               Json::object({{"contents", Json::array(list).dump()}}).dump());
  http().stall(kUpload);
  open(kFashionEditor);
  tap("btn/saveBtn.jpg");

  const auto& files = http().last(kUpload).files;
  ASSERT_EQ(files.size(), 1U);
  const test::Pixels icon = test::pixelsOf(files.begin()->second.bytes);
  ASSERT_EQ(icon.width, 96);
  ASSERT_EQ(icon.height, 96);
  const auto red = [](Color color) { return color.r > 200 && color.g < 80 && color.b < 80; };
  // Mirrored, the nose is right of the middle, at a third of its size: 30 across.
  EXPECT_TRUE(red(icon.at(69, 48)));
  EXPECT_TRUE(red(icon.at(56, 35)));
  EXPECT_TRUE(red(icon.at(82, 36)));
  for (int y = 0; y < 96; ++y) {
    for (int x = 0; x < 48; ++x) ASSERT_FALSE(red(icon.at(x, y))) << x << ", " << y;
  }
  // Around the face the skin, and outside the round window the white ground.
  EXPECT_EQ(icon.at(1, 1), kWhite);
  EXPECT_NE(icon.at(48, 70), kWhite);
}

TEST_F(Editor, AnEditorLeftBeforeItsNewFigureCameLetsTheNextOneSave) {
  http().reply(kUpload, R"({"status":"OK","url":"https://server.test/icon.png"})");
  http().reply(kUpdateProfile, Reply::success());
  open();
  pick("tab-eyes", "part-322", offers({offer(321, "eyes"), offer(322, "eyes")}))
      .reply(Json::object({{"result", "success"}, {"contents", ownAvatar().dump()}}).dump());
  // The figure is drawn again after the save; its parts do not come before the editor is left.
  http().stall("/part.png");
  waitFor("AvatarSaved");
  back();
  waitForScene("home");
  http().serve("/part.png", test::png());
  http().reply(kGetParts, offers({offer(101, "skinColor"), offer(102, "skinColor")}));

  open();
  waitUntilGone("AvatarSaved");
  const int posts = http().count(kPostParts);
  tap("btn/saveBtn.jpg");
  EXPECT_EQ(http().count(kPostParts), posts + 1);
}

TEST_F(Editor, SixGoodsAreTheMostAndAWornOneComesOffAtATap) {
  std::vector<Json> list = ownAvatar().items();
  for (int pid = 801; pid <= 806; ++pid) list.push_back(piece("headGoods").with("id", pid));
  http().reply("/avatar/get_avatar.php",
               Json::object({{"contents", Json::array(list).dump()}}).dump());
  open(kFashionEditor);
  http().reply(kGetParts,
               offers({offer(801, "frontGoods")
                           .with("contents",
                                 Json::object({{"p", Json::array({piece("headGoods")})}}).dump()),
                       offer(807, "frontGoods")}));
  tap("tab-frontGoods");
  waitFor("part-807");
  waitUntilGone("Loading");
  const Json before = app().userInfoData.avatar_data;
  tap("part-807");
  waitFor("AccessoryLimit");
  EXPECT_EQ(app().userInfoData.avatar_data, before);
  waitUntilGone("AccessoryLimit");

  tap("part-801");
  waitUntilGone("Loading");
  for (const Json& item : app().userInfoData.avatar_data.items()) EXPECT_NE(item["id"], Json(801));
}

TEST_F(Editor, TheGachaButtonAsksFirstWhenThereAreChanges) {
  open(kFashionEditor);
  http().stall("/gacha/get_gacha_list.php");
  tap("gacha/gachaBtn.png");
  waitForScene("Controller.gachaList");
  open(kFashionEditor);
  settle();
  http().reply(kGetParts, offers({offer(501, "tops")}));
  tap("tab-tops");
  waitFor("part-501");
  waitUntilGone("Loading");
  tap("part-501");
  waitUntilGone("Loading");
  tap("gacha/gachaBtn.png");
  waitFor("AvatarUnsaved");
  tap("CommentReachedLimitBtn");
  waitForScene("Controller.gachaList");
}

// A stored figure that cannot be built asks the server's list once; when that cannot be had either,
// the editor stops waiting instead of asking again and again.
TEST_F(Editor, AFigureThatCannotBeBuiltAsksForRecoveryOnceAndThenStopsWaiting) {
  const Json faceless = Json::array({piece("nose"), piece("mouth")});
  const std::vector<std::pair<const char*, Reply>> cases = {
      {"a list that cannot be built", Json::object({{"contents", faceless.dump()}}).dump()},
      {"a bad answer", Reply{"not json"}},
      {"a refusal", Reply::failure("no avatar")},
      {"a transport error", Reply::transportError()},
  };
  for (const auto& [what, recovery] : cases) {
    SCOPED_TRACE(what);
    http().reply("/avatar/get_avatar.php", Json::object({{"contents", faceless.dump()}}).dump());
    http().reply("/avatar/recovery.php", recovery);
    const int before = http().count("/avatar/recovery.php");
    get<core::SceneLibrary>().gotoScene(kFaceEditor);
    waitFor("part-101");
    wait(10'000);
    const int sent = http().count("/avatar/recovery.php") - before;
    // The request frame resends one request after a transport error before it gives up.
    if (recovery.status >= 0) {
      EXPECT_EQ(sent, 1);
    }
    wait(10'000);
    EXPECT_EQ(http().count("/avatar/recovery.php") - before, sent);
    EXPECT_FALSE(shows("Loading"));
    if (recovery.status < 0) {
      tap("Refresh");  // the request frame's word on the connection
      takeErrors();
    }
    back();
    waitForScene("home");
  }
}

}  // namespace
}  // namespace vx::avatar

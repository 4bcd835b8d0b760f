// The avatar editors and light mode, as a new user meets them.
#include "account/tutorial.h"
#include "core/library.h"
#include "core/scene_library.h"
#include "openspace/room/room_scene.h"
#include "support/journey.h"

namespace vx::test {
namespace {

struct Editors : JourneyTest {
  // The item of the own avatar that fills a slot, as the server keeps it.
  Json worn(const Account& user, const std::string& slot) {
    const Json items = Json::parse(
        post(user, "/avatar/get_avatar.php", {{"target_uid", user.uid()}})["contents"].textOr());
    for (const Json& item : items.items()) {
      if (item["name"].textOr() == slot) return item;
    }
    return {};
  }

  // The first of two parts for a slot that the user does not wear yet: a tap on a worn one would
  // take it off, and a new user's look is drawn at random.
  int notWorn(const Account& user, const std::string& slot, int first, int second) {
    return worn(user, slot)["id"].intOr() == first ? second : first;
  }

  std::string icon(const Account& user) {
    return post(user, "/users/show.php",
                {{"my_uid", user.uid()}, {"uid", user.uid()}})["profile"]["userimage_url"]
        .textOr();
  }

  void choose(Phone& phone, const char* tab, const std::string& part) {
    settle();  // for the editor to slide in
    phone.tap(tab);
    phone.waitFor(part);
    phone.tap(part);
    phone.waitUntilGone("Loading");
  }

  void save(Phone& phone) {
    phone.tap("btn/saveBtn.jpg");
    phone.waitFor("AvatarSaved");
    phone.waitUntilGone("AvatarSaved");
    phone.waitUntilGone("Loading");
  }
};

TEST_F(Editors, TheFaceAndThenTheFashionEditorDressTheAvatarForTheRoomAndTheIcon) {
  Phone& ann = newUser("Ann");
  const std::string oldIcon = icon(ann);

  openEditorFromOwnPage(ann, "FaceEdit", "part-101");
  choose(ann, "tab-eyes", "part-323");
  save(ann);
  EXPECT_EQ(worn(ann, "eyes")["id"].intOr(), 323);
  EXPECT_NE(icon(ann), oldIcon);
  EXPECT_EQ(ann.app().userInfoData.userImageUrl, icon(ann));
  EXPECT_TRUE(ann.app().userInfoData.face_edit);
  ann.back();
  ann.waitForScene("lib.userpageCreate");

  openEditorFromOwnPage(ann, "FashionEdit", "part-401");
  const int setup = notWorn(ann, "centerTops", 652, 651);
  choose(ann, "tab-setup", "part-" + std::to_string(setup));
  save(ann);
  const Json dress = worn(ann, "centerTops");
  EXPECT_EQ(dress["id"].intOr(), setup);
  EXPECT_FALSE(worn(ann, "centerBottoms").exists());
  const std::string faceIcon = icon(ann);
  EXPECT_NE(faceIcon, oldIcon);

  // In a room the figure wears the dress and the new eyes.
  const Json spaces = post(ann, "/openspace/new_spaces.php")["spaces"];
  ann.openLink("voxiro://open?page=openspace&status=" + spaces.at(0)["sid"].textOr());
  ann.waitForScene(openspace::RoomScene::kName);
  ann.waitFor(core::basename(dress["image_url"].textOr()));
  ann.waitFor(core::basename(worn(ann, "eyes")["image_url"].textOr()));
}

TEST_F(Editors, LeavingWithUnsavedChangesAsksAndCancelKeepsTheEditorsOneWayOut) {
  Phone& ann = newUser("Ann");
  ann.openLink("voxiro://open?page=avatarFaceEdit");
  ann.waitFor("part-101");
  const Json eyes = worn(ann, "eyes");
  choose(ann, "tab-eyes", "part-328");
  // Cancel, and the back key, close the question and stay; each time it is asked again.
  for (int time = 0; time < 3; ++time) {
    ann.back();
    ann.waitFor("AvatarUnsaved");
    time < 2 ? ann.tap("Cancel") : ann.back();
    ann.waitUntilGone("AvatarUnsaved");
    EXPECT_EQ(ann.app().scenes().getCurrentSceneName(), "Controller.avatarFaceEdit");
  }
  ann.tap("back");
  ann.tap("CommentReachedLimitBtn");
  ann.waitForScene("home");
  EXPECT_EQ(worn(ann, "eyes"), eyes);
}

TEST_F(Editors, TheTutorialsFashionStepLeadsIntoTheFashionEditorAndOn) {
  Phone& ann = newUser("Ann");
  ann.files().writeText(ann.uid() + "/tutorial.txt", R"({"tutorial":"1"})");
  ann.app().get<account::Tutorial>().setInfo();

  // The face step: a save leaves the editor for the card of the fashion step.
  ann.app().get<core::SceneLibrary>().gotoScene("Controller.avatarFaceEdit",
                                                Json::object({{"mode", 1}}));
  ann.waitFor("part-101");
  EXPECT_FALSE(ann.shows("gacha/gachaBtn.png"));
  choose(ann, "tab-eyes", "part-323");
  ann.tap("btn/saveBtn.jpg");
  ann.waitFor("tutorial/tuto_main2.png");
  EXPECT_EQ(worn(ann, "eyes")["id"].intOr(), 323);
  EXPECT_EQ(post(ann, "/avatar/post_parts.php", {{"parts_ids", "1"}})["reason"].textOr(),
            "part not owned");
  // The icon and the profile follow: the toast comes over the card.
  ann.waitFor("AvatarSaved");
  ann.waitUntilGone("AvatarSaved");
  ann.tap("tutorial/tuto_main2.png");
  ann.waitForScene("Controller.avatarFashionEdit");
  ann.waitFor("part-401");
  ann.waitUntilGone("Loading");
  EXPECT_FALSE(ann.shows("gacha/gachaBtn.png"));

  // Back asks first, and "no" stays.
  ann.tap("back");
  ann.tap("billing/noBtn.png");
  settle();
  EXPECT_EQ(ann.app().userInfoData.mainTutorial, 2);
  const int shoes = notWorn(ann, "frontShoes", 703, 702);
  choose(ann, "tab-shoes", "part-" + std::to_string(shoes));
  // The back key asks about the changes, and the stage waits until the editor is left.
  ann.back();
  ann.waitFor("AvatarUnsaved");
  ann.tap("Cancel");
  ann.waitUntilGone("AvatarUnsaved");
  EXPECT_EQ(ann.app().userInfoData.mainTutorial, 2);
  ann.tap("btn/saveBtn.jpg");
  ann.tap("billing/yesBtn.png");
  ann.waitForScene("home");
  // The save goes on after the editor has gone, so the server may have it a moment later.
  waitUntil([&] { return worn(ann, "frontShoes")["id"].intOr() == shoes; });
  EXPECT_EQ(ann.app().userInfoData.mainTutorial, 3);
  EXPECT_EQ(Json::parse(ann.files().readText(ann.uid() + "/tutorial.txt").value_or(""))["tutorial"]
                .intOr(),
            3);
}

TEST_F(Editors, LightModeShowsRoundPicturesInPlaceOfNewAvatars) {
  Phone& ann = newUser("Ann");
  ann.tap("leftMenuBtn.png");
  settle();
  ann.drag({150, 1000}, {0, -800});
  settle();
  ann.tap("leftMenu/LightMode.png");
  ann.waitFor("LightModeTurnedOn");
  settle();
  EXPECT_EQ(post(ann, "/users/show.php",
                 {{"my_uid", ann.uid()}, {"uid", ann.uid()}})["profile"]["light_mode"]
                .intOr(),
            1);
  const Json spaces = post(ann, "/openspace/new_spaces.php")["spaces"];
  ann.openLink("voxiro://open?page=openspace&status=" + spaces.at(0)["sid"].textOr());
  ann.waitForScene(openspace::RoomScene::kName);
  waitUntil([&] { return ann.count("actor") >= 3; });
  settle();
  EXPECT_EQ(ann.count("avatar/head.png"), 0);
}

}  // namespace
}  // namespace vx::test

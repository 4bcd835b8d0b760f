// The face and fashion editors, their questions, and a room in light mode.
#include "core/scene_library.h"
#include "openspace/room/room_scene.h"
#include "tour/tour.h"

namespace vx::test {
namespace {

void openEditor(Phone& phone, const char* scene, const char* firstPart) {
  fromHome(phone);
  phone.app().get<core::SceneLibrary>().gotoScene(scene);
  phone.waitFor(firstPart);
  phone.waitUntil([&] { return !phone.shows("Loading"); });
  phone.wait(3000);  // for home's own toasts to go
}

TEST_P(Tour, AvatarEditors) {
  Phone& phone = newUser(say("はなこ", "Hannah"));
  openEditor(phone, "Controller.avatarFaceEdit", "part-108");
  shot("face-editor");
  phone.tap("tab-eyes");
  phone.waitFor("part-328");
  phone.tap("part-323");
  phone.waitUntil([&] { return !phone.shows("Loading"); });
  shot("face-editor-eyes");
  phone.tap("back");
  shot("editor-unsaved");
  phone.tap("Cancel");
  settle();
  phone.tap("btn/saveBtn.jpg");
  phone.waitFor("AvatarSaved");
  shot("editor-saved", 900);
  settle();

  openEditor(phone, "Controller.avatarFashionEdit", "part-408");
  shot("fashion-editor");
  phone.tap("tab-tops");
  phone.waitFor("part-508");
  phone.drag({500, phone.app().H - 300}, {-300, 0});
  phone.waitFor("part-514");
  settle();
  shot("fashion-editor-tops-page2");
  phone.tap("tab-frontGoods");
  phone.waitFor("part-801");
  phone.tap("part-801");
  phone.waitUntil([&] { return !phone.shows("Loading"); });
  shot("fashion-editor-goods");
  phone.app().userInfoData.mainTutorial = 2;
  phone.tap("btn/saveBtn.jpg");
  shot("fashion-tutorial-confirm");
}

TEST_P(Tour, LightModeRoom) {
  Phone& phone = newUser(say("あかり", "Ann"));
  phone.app().userInfoData.lightMode = true;
  const Json spaces = post(phone, "/openspace/new_spaces.php")["spaces"];
  fromHome(phone);
  openspace::enterRoom(phone.app(),
                       {.sid = spaces.at(language() == "ja" ? 0 : 1)["sid"].id<SpaceId>()});
  phone.waitUntil([&] { return phone.count("actor") >= 3; });
  shot("room-light-mode", 2000);
}

}  // namespace
}  // namespace vx::test

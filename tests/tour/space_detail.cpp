// The detail panel of an open space, the sheet that posts it into a group, and the older room.
#include "core/scene_library.h"
#include "openspace/older/older_room.h"
#include "openspace/openspace_cache.h"
#include "openspace/room/room_scene.h"
#include "support/groups.h"
#include "tour/tour.h"

namespace vx::test {
namespace {

void enterRoom(Phone& phone, SpaceId sid) {
  fromHome(phone);
  openspace::enterRoom(phone.app(), {.sid = sid});
  phone.waitForScene(openspace::RoomScene::kName);
  phone.settle();
}

TEST_P(Tour, SpaceDetail) {
  Phone& phone = newUser(say("あかり", "Ann"));
  const Account ben = newAccount(say("けんた", "Ben"));
  const auto own = post(phone, "/openspace/create.php",
                        {{"title", say("夜のお茶会", "Night tea")},
                         {"detail", say("寝る前に、今日あったことを声で話そう。",
                                        "Tell us about your day before bed.")},
                         {"type", "3"}})["sid"]
                       .id<SpaceId>();
  enterRoom(phone, own);
  phone.tap("detail");
  shot("space-detail");
  phone.tap("DeleteSpace");
  shot("space-detail-delete");
  phone.tap("Cancel");
  settle();

  phone.tap("ToGroup");
  shot("space-group-picker-empty");
  phone.back();
  settle();
  newGroup(*this, phone, {ben}, say("キャンプ仲間", "Campers"));
  newGroup(*this, phone, {ben}, say("読書会", "Book club"));
  phone.tap("ToGroup");
  shot("space-group-picker");
  phone.tap(say("キャンプ仲間", "Campers"));
  shot("space-group-picker-posted", 300);
}

TEST_P(Tour, SpaceDetailOfAnotherUser) {
  Phone& phone = newUser(say("あかり", "Ann"));
  const Json spaces = post(phone, "/openspace/new_spaces.php")["spaces"];
  enterRoom(phone, spaces.at(language() == "ja" ? 0 : 1)["sid"].id<SpaceId>());
  phone.tap("detail");
  shot("space-detail-visitor");
}

TEST_P(Tour, OlderRoom) {
  Phone& phone = newUser(say("あかり", "Ann"));
  const Json spaces = post(phone, "/openspace/new_spaces.php")["spaces"];
  const std::string sid = spaces.at(language() == "ja" ? 0 : 1)["sid"].textOr();
  fromHome(phone);
  phone.app().get<core::SceneLibrary>().gotoScene(openspace::OlderRoom::kName,
                                                  Json::object({{"space_id", sid}}));
  phone.waitForScene(openspace::OlderRoom::kName);
  shot("older-room", 2500);
  phone.tap("bgmOn.png");
  phone.tap("titlePlate");
  shot("older-room-detail");
}

// The space cache's notes, which no screen opens yet.
TEST_P(Tour, SpaceNotes) {
  Phone& phone = newUser(say("あかり", "Ann"));
  fromHome(phone);
  auto& cache = phone.app().get<openspace::OpenspaceCache>();
  for (const auto& [open, name] :
       {std::pair{&openspace::OpenspaceCache::showUnableToPostPopup, "space-note-full"},
        {&openspace::OpenspaceCache::showNotPostingPopup, "space-note-broadcast"},
        {&openspace::OpenspaceCache::showNotOpenspacePopup, "space-note-not-open"}}) {
    (cache.*open)();
    shot(name);
    phone.back();
    settle();
  }
}

}  // namespace
}  // namespace vx::test

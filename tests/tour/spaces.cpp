// Home's lists of spaces and groups, the wizard, and the search for a partner.
#include "core/scene_library.h"
#include "groupspace/closespace_model.h"
#include "groupspace/list/ended_spaces.h"
#include "groupspace/wizard/edited_thread.h"
#include "openspace/list/ranking_page.h"
#include "openspace/openspace_cache.h"
#include "openspace/room/timed_popups.h"
#include "tour/tour.h"

namespace vx::test {
namespace {

TEST_P(Tour, SpacesTab) {
  const Account owner = newAccount(say("けんた", "Ken"));
  post(owner, "/openspace/create.php",
       {{"title", say("眠れない夜に、今日あったことをのんびり話す部屋です。はじめての人もどうぞ",
                      "Sleepless tonight? Come and tell us about your day")},
        {"type", "3"}});
  Phone& phone = newUser(say("はなこ", "Hannah"));
  shot("spaces", 2000);

  phone.tap("editedOpenSpaceBtn.png");
  shot("new-space");
  phone.tap("Done2");
  shot("new-space-unnamed");
  phone.tap("name box");
  phone.type(say("お茶の時間", "Tea time"));
  shot("new-space-name");
  phone.tap("styleIcon.png");
  shot("new-space-theme", 2000);
  phone.tap(nth(1, "theme"));
  settle();
  phone.tap("detailIcon.png");
  shot("new-space-detail");
  phone.type(say("好きなお茶の話をしましょう", "Tell us about your favourite tea"));
  phone.tap("Done");
  shot("new-space-filled");
  phone.tap("Done2");
  shot("new-space-confirm");
  phone.back();
  phone.back();

  phone.get<openspace::OpenspaceCache>().showRejectPopup(
      phone.lifetime(), {{.user_name = owner.profile["username"].textOr(),
                          .alias = owner.alias(),
                          .userimage_url = owner.profile["userimage_url"].textOr()}});
  shot("space-user-removed");
}

TEST_P(Tour, GroupsTab) {
  Phone& phone = newUser(say("はなこ", "Hannah"));
  const Account ken = newAccount(say("けんた", "Ken"));
  const Account mio = newAccount(say("みお", "Mia"));
  post(phone, "/friendships/create.php",
       {{"my_uid", phone.uid()}, {"uid", ken.uid() + "," + mio.uid()}});
  phone.tap("Group");
  shot("groups-none");
  phone.tap("NewGroup_2");
  phone.tap(say("けんた", "Ken"));
  phone.tap(say("みお", "Mia"));
  shot("new-group");
  phone.tap("Done");
  phone.waitForScene(groupspace::kGroupScene);
  settle();
  const SpaceId sid = phone.app().G.closespace_id;
  phone.back();
  settle();

  const Json voice = post(ken, "/voice/tts.php", {{"text", "hello"}, {"voice", "male"}});
  post(ken, "/closespace/post.php",
       {{"sid", sid.text()}, {"type", "0"}, {"status", voice["abs_url"].textOr()}});
  phone.drag({320, 500}, {0, 500});
  phone.waitFor("closePushIcon.png");
  settle();
  phone.waitUntilGone("banner");
  shot("groups");
}

// The group form with every row, which no button of the app opens.
TEST_P(Tour, FullGroupForm) {
  Phone& phone = newUser(say("はなこ", "Hannah"));
  const Account ken = newAccount(say("けんた", "Ken"));
  const Account mio = newAccount(say("みお", "Mia"));
  post(phone, "/friendships/create.php",
       {{"my_uid", phone.uid()}, {"uid", ken.uid() + "," + mio.uid()}});
  staged = true;
  phone.app().G.editThread = groupspace::kNewFullGroup;
  groupspace::createEditedThread(phone.app());
  settle();
  phone.tap("Done2");
  shot("full-group-unfilled");
  phone.tap("editedSpace/memberIcon.png");
  phone.tap(say("けんた", "Ken"));
  phone.tap(say("みお", "Mia"));
  phone.tap("Done");
  settle();
  phone.tap("name box");
  phone.type(say("山歩きの会", "Hill walkers"));
  phone.tap("detailIcon.png");
  phone.type(say("週末に近くの山を歩きます。初めての方も歓迎です。お弁当を持ってきてください",
                 "We walk the hills nearby at weekends. Newcomers welcome; bring a packed lunch"));
  phone.tap("Done");
  shot("full-group-filled");
  phone.tap(say("みお", "Mia"));
  shot("full-group-member-menu");
}

TEST_P(Tour, Matching) {
  Phone& phone = newUser(say("はなこ", "Hannah"));
  Phone& partner = newUser(say("けんた", "Ken"));
  phone.tap("matching/list.jpg");
  shot("matching-search", 1500);
  server().stop();
  phone.waitFor("matching/retry.png");
  shot("matching-failed");
  server().start();
  phone.tap("matching/retry.png");
  partner.tap("matching/list.jpg");
  phone.waitFor("matching/success.jpg");
  shot("matching-success", 0);
}

TEST_P(Tour, EndedSpaces) {
  Phone& phone = newUser(say("はなこ", "Hannah"));
  // Each new space ends the one before it.
  for (const std::string& title :
       {say("朝の雑談", "Morning chat"),
        say("好きな映画を語る夜、ネタバレは控えめにお願いします",
            "Films we love, and a night with no spoilers"),
        say("お昼休み", "Lunch break"), say("今の部屋", "The room now")}) {
    post(phone, "/openspace/create.php", {{"title", title}, {"type", "3"}});
  }
  phone.tap("leftMenuBtn.png");
  phone.wait(1000);
  phone.tap("leftMenu/MyEndedSpaces.png");
  phone.waitForScene(groupspace::kMySpaceManagePage);
  shot("ended-spaces", 1500);
  phone.tap(nth(1, "menuBtn"));
  shot("ended-space-menu");
  phone.tap("SpaceDelete");
  shot("ended-space-delete");
  phone.tap("Delete");
  shot("ended-spaces-deleted", 1500);

  phone.tap(say("朝の雑談", "Morning chat"));
  shot("ended-space-player", 2500);
  phone.back();
  phone.waitForScene(groupspace::kMySpaceManagePage);

  const Account other = newAccount(say("けんた", "Ken"));
  phone.get<core::SceneLibrary>().gotoScene(groupspace::kMySpaceManagePage,
                                            Json::object({{"target_uid", other.uid()}}));
  shot("ended-spaces-empty", 1500);
}

TEST_P(Tour, SpaceRanking) {
  Phone& phone = newUser(say("はなこ", "Hannah"));
  fromHome(phone);
  phone.get<core::SceneLibrary>().gotoScene(openspace::kRankingPage);
  shot("space-ranking", 2500);

  staged = true;
  ui::Sheet notice;
  openspace::endedSpace(phone.app(), phone.lifetime(), notice);
  shot("space-ended-notice");
}

}  // namespace
}  // namespace vx::test

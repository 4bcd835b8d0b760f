// The wizard's scenes that the server's own screens open: a new open space, a new group, and a
// group's settings.
#include "groupspace/creation/create_space_pages.h"

#include <gmock/gmock.h>

#include "contracts/sharing.h"
#include "core/scene_library.h"
#include "groupspace/closespace_model.h"
#include "groupspace/creation/createspace_model.h"
#include "openspace/openspace_cache.h"
#include "recording/uploads.h"
#include "support/media.h"
#include "support/spied_sharing.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

constexpr auto kOpenCreate = "/openspace/create.php";
constexpr auto kGroupCreate = "/closespace/create.php";
constexpr auto kUpdate = "/closespace/update.php";
constexpr auto kInfo = "/closespace/get_info.php";
constexpr auto kInvite = "/closespace/lim_invite.php";
constexpr auto kBackgroundUpload = "/upload/bg_upload.php";

Json space(int sid) {
  return Json::object({{"result", "success"},
                       {"sid", std::to_string(sid)},
                       {"title", "Room " + std::to_string(sid)},
                       {"space_url", "http://link"}});
}

struct CreateSpacePages : AppTest {
  CreateSpacePages() {
    signIn();
    open("home");
    http().reply("/openspace/new_spaces.php", R"({"spaces":[],"next_page":0})");
    http().reply("/closespace/lim_candidates.php", R"({"user_num":1, "user_limit":2,
        "users":[{"uid":5,"username":"Eve"}, {"uid":6,"username":"Fay"}]})");
    http().reply("/style/get_all_background.php", R"({"style":[{"id":"4","name":"Beach"}]})");
  }

  void openPage(const char* page) {
    open(page);
    settle();
  }
  void name(const std::string& text) {
    tap("name box");
    type(text);
  }
  // Done, and the toast that it answers.
  void refused(const char* message) {
    waitFor(message);
    EXPECT_FALSE(shows("loading"));
    waitUntilGone("toast");
  }
};

TEST_F(CreateSpacePages, AnOpenSpaceMayBePlayOnlyAndIsSharedAndEnteredOnceMade) {
  app().provide<contracts::Sharing, SpiedSharing>();
  openPage(groupspace::kCreateOpenSpacePage);
  tap("Done2");
  EXPECT_TRUE(shows("PleaseInputSpacename"));
  EXPECT_EQ(http().count(kOpenCreate), 0);

  name("Tea\u3000time");
  tap("styleIcon.png");
  tap("Beach");
  waitFor("Theme: Beach");
  settle();
  tap("accessIcon.png");
  tap("PlayOnly_2");
  waitFor("PlayOnly_2");
  settle();
  tap("Done2");
  SentRequest& refusal = http().last(kOpenCreate);
  expectFieldOrder(refusal,
                   {"token", "uid", "language", "title", "type", "bgm", "permission", "pubdate"});
  EXPECT_THAT(refusal.fields, testing::IsSupersetOf<Fields::value_type>(
                                  {{"title", "Tea+time"}, {"type", "4"}, {"permission", "2"}}));
  EXPECT_FALSE(refusal.has("detail"));
  refusal.reply(Reply::failure());
  refused("CreationFailed");

  tap("Done2");
  ASSERT_EQ(http().count(kOpenCreate), 2);
  http().last(kOpenCreate).reply(space(8));
  settle();
  EXPECT_EQ(scene(), "home");
  const auto& sheets = get<SpiedSharing>().sheets;
  ASSERT_EQ(sheets.size(), 1U);
  EXPECT_EQ(sheets[0].space_url, "http://link");
  sheets[0].action();
  settle();
  EXPECT_EQ(app().G.nowPage, "openspace");
  EXPECT_EQ(app().G.openspace_id, SpaceId(8));
}

// The model asks for the themes and announces them; the grid's first row stands 310 under the
// status bar, below the own-picture bar.
TEST_F(CreateSpacePages, TheThemesComeThroughTheModelsEvent) {
  int announced = 0;
  app().runtime().addEventListener<groupspace::CreatespaceStyleEvent>(
      app().lifetime(), [&](const groupspace::CreatespaceStyleEvent& event) {
        announced += event.reply.has_value();
      });
  openPage(groupspace::kCreateOpenSpacePage);
  tap("styleIcon.png");
  settle();
  EXPECT_EQ(announced, 1);
  expectFieldOrder(http().last("/style/get_all_background.php"), {"token", "uid", "language"});
  const Rect cell = find("theme").contentBounds();
  EXPECT_NEAR(cell.x, 15, 0.5);
  EXPECT_NEAR(cell.y, SH + 310, 0.5);
}

TEST_F(CreateSpacePages, AnOwnBackgroundIsUploadedFirstAndAFailedUploadLetsDoneActAgain) {
  openPage(groupspace::kCreateOpenSpacePage);
  name("Tea");
  tap("styleIcon.png");
  settle();
  EXPECT_TRUE(shows("Images/icon/gear.png"));
  tap("own picture");
  tap("ChooseFromAlbum");
  wait(200);
  device().pick(std::nullopt);
  settle();
  EXPECT_TRUE(shows("Spacetheme"));  // a cancelled pick changes nothing
  device().pick(fileOutside("beach.png", png({1200, 800})));
  tap("own picture");
  tap("ChooseFromAlbum");
  settle();
  EXPECT_TRUE(shows("Theme: Own picture"));
  EXPECT_FALSE(shows("Spacetheme"));

  tap("Done2");
  wait(recording::kUploadTimeout + 100);
  refused("PictureNotSent");
  EXPECT_EQ(http().count(kOpenCreate), 0);
  tap("Done2");
  http().last(kBackgroundUpload).reply(Json::object({{"result", "failure"}}));
  refused("PictureNotSent");

  tap("Done2");
  SentRequest& upload = http().last(kBackgroundUpload);
  expectFieldOrder(upload, {"token", "uid", "language", "data"});
  upload.reply(Json::object(
      {{"url", "http://server.test/bg.png"}, {"indexUrl", "http://server.test/cell.png"}}));
  SentRequest& create = http().last(kOpenCreate);
  expectFieldOrder(create, {"token", "uid", "language", "title", "type", "bgi", "index_bgi", "bgm",
                            "permission", "pubdate"});
  EXPECT_EQ(create.field("type"), "0");
  EXPECT_EQ(create.field("bgi"), "http://server.test/bg.png");
  create.reply(Reply::failure());
  refused("CreationFailed");
  // The picture went once.
  tap("Done2");
  EXPECT_EQ(http().count(kBackgroundUpload), 3);
  EXPECT_EQ(http().count(kOpenCreate), 2);
}

TEST_F(CreateSpacePages, AGivenUpCreateLetsDoneActAgainAndTheBackKeyLeaves) {
  openPage(groupspace::kCreateOpenSpacePage);
  name("Tea");
  http().fail(kOpenCreate);
  tap("Done2");
  waitFor("ConnectionError");
  EXPECT_FALSE(shows("loading"));
  back();
  settle();
  http().stall(kOpenCreate);
  tap("Done2");
  EXPECT_EQ(http().pending(kOpenCreate).size(), 1);

  // The back key still works while the page waits.
  back();
  settle();
  EXPECT_EQ(scene(), "home");
}

TEST_F(CreateSpacePages, AGroupStartsAtTheMemberPageAndIsEnteredAfterItsInvitation) {
  openLink("voxiro://open?page=lib.createCloseSpacePage");
  settle();
  EXPECT_EQ(scene(), groupspace::kCreateCloseSpacePage);
  waitFor("1/2");
  tap("Done");
  refused("NoUserChosen");
  tap("Eve");
  tap("Fay");
  tap("Done");
  refused("TooMuchMembers");
  EXPECT_EQ(http().count(kGroupCreate), 0);

  tap("Eve");
  tap("Done");
  http().last(kGroupCreate).reply(Reply::failure());
  refused("CreationFailed");
  tap("Done");
  SentRequest& create = http().last(kGroupCreate);
  expectFieldOrder(create, {"token", "uid", "language", "type", "bgm"});
  EXPECT_FALSE(create.has("title"));
  create.reply(space(9));
  SentRequest& invitation = http().last(kInvite);
  expectFieldOrder(invitation, {"token", "my_uid", "language", "uid", "sid"});
  EXPECT_EQ(invitation.field("uid"), "6");
  EXPECT_EQ(invitation.field("sid"), "9");
  invitation.reply(Reply::failure("too much"));
  waitFor("TooMuchMembers");
  settle();
  EXPECT_EQ(app().G.nowPage, "closeSpaceTweet");
  EXPECT_EQ(app().G.closespace_id, SpaceId(9));
  EXPECT_TRUE(get<groupspace::ClosespaceModel>().find(SpaceId(9)));
}

TEST_F(CreateSpacePages, TheSettingsPageEditsOnlyTheGroupThatWasEnteredAndOnlyOnceLoaded) {
  openPage(groupspace::kEditCloseSpacePage);
  waitFor("NoGroupToEdit");
  EXPECT_EQ(http().count(kInfo), 0);
  tap("Done2");
  EXPECT_EQ(http().count(kUpdate), 0);
  tap("close");
  settle();

  app().G.closespace_id = SpaceId(7);
  for (const bool givenUp : {false, true}) {
    if (givenUp) http().fail(kInfo);
    openPage(groupspace::kEditCloseSpacePage);
    if (givenUp) {
      waitFor("ConnectionError");
      back();
    } else {
      http().last(kInfo).reply(Reply::failure());
      waitFor("GroupNotLoaded");
    }
    EXPECT_FALSE(shows("loading"));
    tap("Done2");
    EXPECT_EQ(http().count(kUpdate), 0);
    tap("close");
    settle();
  }
  EXPECT_EQ(app().G.closespace_id, SpaceId(7));
}

TEST_F(CreateSpacePages, TheSettingsAreLoadedChangedAndSavedAgainAfterARefusal) {
  app().G.closespace_id = SpaceId(7);
  openPage(groupspace::kEditCloseSpacePage);
  SentRequest& info = http().last(kInfo);
  expectFieldOrder(info, {"token", "uid", "language", "sid"});
  EXPECT_EQ(info.field("sid"), "7");
  info.reply(Json::object({{"sid", "7"},
                           {"title", "Campers"},
                           {"type", "0"},
                           {"style_name", "Own"},
                           {"detail", "By the lake"},
                           {"bgi", "http://bg"},
                           {"index_bgi", "http://cell"}}));
  waitFor("Campers");
  waitFor("By the lake");
  EXPECT_TRUE(shows("NewGroup"));
  tap("Done2");
  SentRequest& kept = http().last(kUpdate);
  expectFieldOrder(kept, {"token", "uid", "language", "sid", "title", "detail", "type", "bgi",
                          "index_bgi", "bgm"});
  EXPECT_EQ(kept.field("type"), "0");
  kept.reply(Reply::failure());
  refused("GroupNotSaved");

  tap("styleIcon.png");
  tap("Beach");
  settle();
  tap("Done2");
  SentRequest& styled = http().last(kUpdate);
  EXPECT_EQ(styled.field("type"), "4");
  EXPECT_FALSE(styled.has("bgi"));
  EXPECT_FALSE(styled.has("index_bgi"));
  styled.reply(Reply::failure());
  refused("GroupNotSaved");

  tap("Groupphoto");
  tap("ChooseFromAlbum");
  wait(200);
  device().pick(fileOutside("photo.png", png({800, 600})));
  settle();
  tap("Done2");
  http()
      .last("/upload/groupspace_icon.php")
      .reply(Json::object({{"url", "http://server.test/i.png"}}));
  SentRequest& withPhoto = http().last(kUpdate);
  expectFieldOrder(withPhoto,
                   {"token", "uid", "language", "sid", "title", "detail", "type", "bgm", "icon"});
  EXPECT_EQ(withPhoto.field("icon"), "http://server.test/i.png");
  withPhoto.reply(Reply::success());
  waitFor("GroupSaved");
  settle();
  EXPECT_EQ(scene(), "home");
  EXPECT_EQ(app().G.closespace_id, SpaceId(7));
}

}  // namespace
}  // namespace vx::test

#include "core/back_library.h"
#include "core/library.h"
#include "groupspace/closespace_model.h"
#include "groupspace/edit/closespace_edit.h"
#include "groupspace/list/closespacelist_model.h"
#include "recording/uploads.h"
#include "support/media.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

using groupspace::ClosespaceModel;

constexpr auto kInfo = "/closespace/get_info.php";
constexpr auto kUpdate = "/closespace/update.php";
constexpr auto kIconUpload = "/upload/groupspace_icon.php";

Json info() {
  return Json::parse(R"({"result":"success","sid":"40","title":"Campers","type":"0",
    "style_name":"","detail":"Tents","icon":"http://server.test/icon.png",
    "bgi":"http://server.test/bg.png","index_bgi":"http://server.test/cell.png","bgm":""})");
}

Json saved(int type) {
  return Json::object(
      {{"result", "success"},
       {"spaces",
        Json::array({Json::object(
            {{"sid", 40}, {"title", "Hikers"}, {"type", type}, {"bgi", ""}, {"bgm", ""}})})}});
}

class GroupEdit : public AppTest {
 protected:
  GroupEdit() {
    http().reply("/openspace/new_spaces.php", Reply::success());
    startSignedIn();
    settle();
    http().serve("/icon.png", png());
    http().serve("/bg.png", png());
    http().serve("/media/styles.png", png());
    http().reply("/style/get_all_background.php",
                 Json::parse(R"({"style":[{"id":3,"name":"Beach","edit_bgi":
                   "http://server.test/media/styles.png"}]})"));
    app().G.closespace_id = SpaceId(40);
    get<ClosespaceModel>().data[SpaceId(40)] = *groupspace::GroupSpaceRecord::read(info());
  }

  void open(const Reply& loaded = info()) {
    http().reply(kInfo, loaded);
    groupspace::ClosespaceEdit::show(app(), {.action = [this] { ++saves; }});
    wait(500);
  }
  void pickPhoto(std::optional<std::string> path) {
    tap("Groupphoto");
    tap("ChooseFromAlbum");
    wait(200);
    device().pick(std::move(path));
    wait(400);
  }

  int saves = 0;
};

TEST_F(GroupEdit, OneSaveUploadsThePhotoThenSendsEverySettingAndKeepsThem) {
  open();
  EXPECT_TRUE(shows("Campers"));
  EXPECT_TRUE(shows("Tents"));
  pickPhoto(fileOutside("photo.png", png({800, 600})));
  tap("Campers");
  type("  Hikers\u3000");
  tap("Save");
  wait(0);

  SentRequest& upload = http().last(kIconUpload);
  expectFieldOrder(upload, {"token", "uid", "language", "data"});
  EXPECT_EQ(upload.field("uid"), app().userInfoData.id.text());
  EXPECT_EQ(http().count(kUpdate), 0);
  upload.reply(Json::object({{"url", "http://server.test/new-icon.png"}}));
  SentRequest& update = http().last(kUpdate);
  expectFieldOrder(update, {"token", "uid", "language", "sid", "title", "type", "detail", "icon",
                            "bgi", "index_bgi"});
  EXPECT_EQ(update.field("title"), core::url_encode("  Hikers "));
  EXPECT_EQ(update.field("type"), "0");
  EXPECT_EQ(update.field("icon"), "http://server.test/new-icon.png");
  EXPECT_EQ(update.field("bgi"), "http://server.test/bg.png");
  EXPECT_TRUE(get<groupspace::ClosespacelistModel>().updateRequired);

  update.reply(saved(0));
  settle();
  EXPECT_EQ(saves, 1);
  EXPECT_FALSE(shows("GroupEdit"));
  EXPECT_EQ(get<ClosespaceModel>().data.at(SpaceId(40)).title, "  Hikers ");
}

TEST_F(GroupEdit, AChosenStyleSendsNoPicturesAndAnEmptiedInfoIsSentEmpty) {
  open();
  tap(containing("Theme"));
  tap("Beach");
  settle();
  EXPECT_TRUE(shows(containing("Beach")));
  tap("Tents");
  wait(400);
  typeInto("Tents", "");
  tap("Done");
  settle();
  tap("Save");
  SentRequest& update = http().last(kUpdate);
  EXPECT_EQ(update.field("type"), "3");
  EXPECT_TRUE(update.has("detail"));
  EXPECT_EQ(update.field("detail"), "");
  EXPECT_FALSE(update.has("bgi") || update.has("index_bgi"));
  EXPECT_EQ(http().count(kIconUpload), 0);
}

// Whatever goes wrong, the modal goes, the input stays and the user may save again or close.
TEST_F(GroupEdit, AFailedSaveKeepsTheSheetAndItsInput) {
  open();
  pickPhoto(fileOutside("photo.png", png({800, 600})));
  const auto attempt = [&] {
    waitUntilGone("GroupPhotoNotSent");
    waitUntilGone("GroupNotSaved");
    tap("Save");
    wait(0);
  };

  attempt();
  http().last(kIconUpload).reply(Json::object({{"result", "failure"}}));
  settle();
  EXPECT_TRUE(shows("GroupPhotoNotSent"));
  EXPECT_FALSE(shows("Loading"));

  attempt();
  wait(recording::kUploadTimeout + 100);
  EXPECT_TRUE(shows("GroupPhotoNotSent"));
  EXPECT_FALSE(shows("Loading"));

  attempt();
  http().last(kIconUpload).reply(Json::object({{"url", "http://server.test/new-icon.png"}}));
  http().last(kUpdate).reply(Reply::failure("space not found"));
  settle();
  EXPECT_TRUE(shows("GroupNotSaved"));
  EXPECT_TRUE(shows("Campers"));
  EXPECT_EQ(saves, 0);

  // The photo has reached the server once, and is not sent again.
  attempt();
  EXPECT_EQ(http().count(kIconUpload), 3);
  http().last(kUpdate).reply(saved(0));
  settle();
  EXPECT_EQ(saves, 1);
}

TEST_F(GroupEdit, TheReplyClosesNothingOnceTheSheetIsClosed) {
  int pageBacks = 0;
  const Owned<Group> page = stage().newGroup();
  get<core::BackLibrary>().save(page.lifetime(), [&] { ++pageBacks; });
  open();
  tap("Save");
  back();
  settle();
  http().last(kUpdate).reply(saved(0));
  settle();
  EXPECT_EQ(pageBacks, 0);
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(get<ClosespaceModel>().data.at(SpaceId(40)).title, "Campers");
}

TEST_F(GroupEdit, ALoadWithoutTheGroupsSettingsFillsNothingAndSaveStaysOff) {
  open(Reply::failure("space not found"));
  EXPECT_TRUE(shows("GroupNotLoaded"));
  EXPECT_FALSE(shows("Campers"));
  tap("Save");
  EXPECT_EQ(http().count(kUpdate), 0);
  back();
  settle();
  EXPECT_FALSE(shows("GroupEdit"));
}

TEST_F(GroupEdit, ACancelledPickLeavesThePhotoAndTheChecksStopASave) {
  open();
  pickPhoto(std::nullopt);
  EXPECT_TRUE(shows("Groupphoto"));
  tap("Campers");
  type("\u3000 ");
  tap("GroupEdit");
  tap("Save");
  EXPECT_TRUE(shows("PleaseInputGroupname"));
  tap("name box");
  type(std::string(51, 'x'));
  tap("GroupEdit");
  tap("Save");
  EXPECT_TRUE(shows("Groupname_CharactersOrLess"));
  EXPECT_EQ(http().count(kIconUpload) + http().count(kUpdate), 0);
}

}  // namespace
}  // namespace vx::test

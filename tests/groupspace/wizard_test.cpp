// The wizard's group with the whole form, its member page opened from outside, and the measures of
// its theme grid and rows.
#include <gmock/gmock.h>

#include "core/library.h"
#include "groupspace/wizard/edited_thread.h"
#include "support/media.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

constexpr auto kCreate = "/closespace/create.php";
constexpr auto kCandidates = "/closespace/lim_candidates.php";
constexpr auto kIconUpload = "/upload/groupspace_icon.php";

struct FullGroupForm : AppTest {
  FullGroupForm() {
    http().reply("/openspace/new_spaces.php", Reply::success());
    startSignedIn();
    settle();
    http().reply(kCandidates, R"({"user_num":1, "user_limit":4,
        "users":[{"uid":5,"username":"Eve"}, {"uid":6,"username":"Fay"}, {"uid":7,"username":"Gus"}]})");
    app().G.editThread = groupspace::kNewFullGroup;
    groupspace::createEditedThread(app());
    settle();
  }

  void chooseMembers(std::initializer_list<const char*> names) {
    tap("editedSpace/memberIcon.png");
    settle();
    for (const char* name : names) tap(name);
    tap("Done");
    settle();
  }
};

TEST_F(FullGroupForm, ChecksNameAndMembersThenUploadsThePhotoAndMakesTheGroup) {
  EXPECT_TRUE(shows("NewGroup"));
  EXPECT_TRUE(shows(containing("GroupName")));
  EXPECT_TRUE(shows("Groupphoto"));
  EXPECT_TRUE(shows("Spaceinfo"));
  EXPECT_TRUE(shows("image/userBackground.png"));
  tap("Done2");
  settle();
  EXPECT_TRUE(shows("PleaseInputGroupname"));
  EXPECT_TRUE(shows("PleaseChooseMembers"));
  EXPECT_EQ(http().count(kCreate), 0);

  chooseMembers({"Eve", "Fay", "Gus"});
  EXPECT_EQ(count("member chip"), 3);
  tap("Fay");
  tap("Delete");
  settle();
  EXPECT_EQ(count("member chip"), 2);
  EXPECT_EQ(app().G.groupMemberNum, 3);
  // The page opens again on the choice that the form holds.
  chooseMembers({});
  EXPECT_EQ(count("member chip"), 2);
  EXPECT_FALSE(shows("PleaseChooseMembers"));

  tap("Groupphoto");
  tap("ChooseFromAlbum");
  wait(200);
  device().pick(fileOutside("photo.png", png({800, 600})));
  wait(700);
  EXPECT_FALSE(shows("image/userBackground.png"));
  tap("name box");
  type("Campers");
  tap("Done2");
  wait(0);

  SentRequest& upload = http().last(kIconUpload);
  EXPECT_EQ(http().count(kCreate), 0);
  upload.reply(Json::object({{"url", "http://server.test/icon.png"}}));
  SentRequest& create = http().last(kCreate);
  expectFieldOrder(create, {"token", "uid", "language", "title", "type", "icon", "bgm"});
  EXPECT_EQ(create.field("title"), "Campers");
  EXPECT_EQ(create.field("icon"), "http://server.test/icon.png");
  EXPECT_EQ(create.field("type"), "1");
  create.reply(Json::object({{"result", "success"}, {"sid", "8"}, {"title", "Campers"}}));
  SentRequest& invitation = http().last("/closespace/lim_invite.php");
  EXPECT_EQ(invitation.field("uid"), "5,7");
  invitation.reply(Json::object({{"result", "success"}, {"sid", "8"}}));
  settle();
  EXPECT_EQ(app().G.nowPage, "closeSpaceTweet");
}

TEST_F(FullGroupForm, ARefusedPhotoOrCreateLetsDoneActAgain) {
  chooseMembers({"Eve"});
  tap("Groupphoto");
  tap("ChooseFromAlbum");
  wait(200);
  device().pick(fileOutside("photo.png", png({800, 600})));
  wait(700);
  tap("name box");
  type("Campers");
  tap("Done2");
  wait(0);
  http().last(kIconUpload).reply(Reply::failure());
  waitFor("GroupPhotoNotSent");
  EXPECT_FALSE(shows("loading"));
  waitUntilGone("toast");

  tap("Done2");
  wait(0);
  http().last(kIconUpload).reply(Json::object({{"url", "http://server.test/icon.png"}}));
  http().last(kCreate).reply(Reply::failure());
  waitFor("CreationFailed");
  waitUntilGone("toast");
  tap("Done2");
  wait(0);
  // Once the photo has reached the server, it is not sent again.
  EXPECT_EQ(http().count(kIconUpload), 2);
  EXPECT_EQ(http().count(kCreate), 2);
}

TEST_F(FullGroupForm, ShowMemberPageOpensAndClosesThePage) {
  groupspace::showMemberPage(app());
  settle();
  EXPECT_TRUE(shows("1/4"));
  groupspace::showMemberPage(app());
  settle();
  EXPECT_FALSE(shows("1/4"));
  EXPECT_TRUE(shows("NewGroup"));
  // Over another page it does nothing.
  tap("Spaceinfo");
  settle();
  groupspace::showMemberPage(app());
  settle();
  EXPECT_FALSE(shows("1/4"));
  back();
  settle();
  EXPECT_TRUE(shows("NewGroup"));
  back();
  settle();
  EXPECT_FALSE(shows("NewGroup"));
  // Without a wizard it does nothing.
  groupspace::showMemberPage(app());
  settle();
  EXPECT_FALSE(shows("1/4"));
}

struct NewGroupPage : AppTest {};

TEST_F(NewGroupPage, ShowMemberPageClosesTheWizardWhoseOnlyPageItIs) {
  http().reply("/openspace/new_spaces.php", Reply::success());
  startSignedIn();
  settle();
  http().reply(kCandidates, R"({"user_num":1, "user_limit":3, "users":[]})");
  app().G.editThread = groupspace::kNewGroup;
  groupspace::createEditedThread(app());
  settle();
  EXPECT_TRUE(shows("1/3"));
  groupspace::showMemberPage(app());
  settle();
  EXPECT_FALSE(shows("1/3"));
  EXPECT_EQ(http().count(kCreate), 0);
}

// Cells of 200 with left edges 205 apart and rows 200 apart, the first 170 under the status bar;
// a stored info cut as if it were drawn at 38.
TEST_F(FullGroupForm, TheThemeGridAndTheInfoRowKeepTheirMeasures) {
  http().reply("/style/get_all_background.php",
               R"({"style":[{"id":1,"name":"A"},{"id":2,"name":"B"},
      {"id":3,"name":"C"},{"id":4,"name":"D"}]})");
  tap(containing("Theme"));
  settle();
  const std::pair<int, Point> cells[] = {
      {0, {15, SH + 170}}, {1, {220, SH + 170}}, {2, {425, SH + 170}}, {3, {15, SH + 370}}};
  for (const auto& [index, corner] : cells) {
    const Rect cell = find(nth(index, "theme")).contentBounds();
    EXPECT_NEAR(cell.x, corner.x, 0.5) << index;
    EXPECT_NEAR(cell.y, corner.y, 0.5) << index;
    EXPECT_NEAR(cell.width, 200, 0.5) << index;
  }
  back();
  settle();

  const std::string info(400, 'm');
  tap("Spaceinfo");
  settle();
  type(info);
  tap("Done");
  settle();
  EXPECT_TRUE(shows(core::textTruncate(app(), info, "...", 470, 38)));
}

}  // namespace
}  // namespace vx::test

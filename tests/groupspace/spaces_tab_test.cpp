// Home's second tab with its two lists, and the wizard that it opens.
#include <gmock/gmock.h>

#include "contracts/notifications.h"
#include "contracts/sharing.h"
#include "core/back_library.h"
#include "groupspace/closespace_model.h"
#include "groupspace/wizard/edited_thread.h"
#include "openspace/openspace_cache.h"
#include "support/media.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

constexpr auto kSpaces = "/openspace/new_spaces.php";
constexpr auto kGroups = "/closespace/joined_spaces.php";
constexpr auto kMatchingRow = "matching/list.jpg";

Json space(int sid, int present = 0) {
  return Json::object(
      {{"sid", std::to_string(sid)},
       {"title", "Room " + std::to_string(sid)},
       {"users", Json::array(std::vector(
                     present, Json::object({{"userimage_url", "http://server.test/face.png"}})))}});
}

Json page(const std::vector<Json>& spaces, int next = 0) {
  return Json::object({{"spaces", Json::array(spaces)}, {"next_page", next}});
}

std::string repeated(const std::string& text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

struct SpacesTab : AppTest {
  SpacesTab() {
    signIn();
    http().serve("/face.png", png());
    open("home");
  }

  void showGroups(const Json& groups) {
    tap("Group");
    http().last(kGroups).reply(groups);
  }
  void pull(double distance) {
    drag({320, 400}, {0, distance});
    settle();
  }
};

TEST_F(SpacesTab, ListsSpacesUnderOneMatchingRowAndPagesWithoutRepeats) {
  EXPECT_TRUE(shows("loading"));
  EXPECT_EQ(http().last(kSpaces).field("sort"), "login");
  tap("Group");
  tap("Space");
  ASSERT_EQ(http().pending(kSpaces).size(), 2);
  // A face that cannot be had is left out.
  http().fail("/lost.png");
  const Json lost = Json::object({{"userimage_url", "http://server.test/lost.png"}});
  for (SentRequest* request : http().pending(kSpaces)) {
    request->reply(page(
        {space(1, 12), space(2).with("title", {}).with("users", Json::array({lost})), space(1)},
        2));
  }
  http().last(kGroups).reply(page({space(7)}));
  settle();  // for the faces
  EXPECT_FALSE(shows("loading"));
  EXPECT_EQ(count(kMatchingRow), 1);
  EXPECT_EQ(count("Room 1"), 1);
  EXPECT_TRUE(shows("??"));
  EXPECT_TRUE(shows("12"));
  EXPECT_EQ(count("face"), 9);
  EXPECT_FALSE(shows("Room 7"));

  pull(-200);
  EXPECT_EQ(http().last(kSpaces).field("page"), "2");
  EXPECT_EQ(http().last(kSpaces).field("sort"), "new");
  http().last(kSpaces).reply(page({space(1), space(3)}));
  EXPECT_EQ(count("Room 1"), 1);
  EXPECT_TRUE(shows("Room 3"));
  pull(-200);
  EXPECT_TRUE(http().pending(kSpaces).empty());
}

TEST_F(SpacesTab, TheTimedUpdateChangesRowsButAddsNone) {
  http().last(kSpaces).reply(page({space(1), space(2, 1)}));
  wait(30'000);
  SentRequest& update = http().last("/openspace/selected_spaces.php");
  EXPECT_EQ(update.field("sid"), "1,2");
  EXPECT_FALSE(http().last(kGroups).has("sort"));
  update.reply(page({space(1, 4), space(2), space(3)}));
  settle();
  EXPECT_EQ(count("face"), 4);
  EXPECT_FALSE(shows("Room 3"));
}

TEST_F(SpacesTab, AnUnchangedUpdateLeavesTheScreenStill) {
  http().last(kSpaces).reply(page({space(1, 2), space(2)}));
  wait(30'000);
  settle();
  stage().painted();
  http().last("/openspace/selected_spaces.php").reply(page({space(1, 2), space(2)}));
  EXPECT_FALSE(stage().needsPaint());
  EXPECT_EQ(count("face"), 2);
}

TEST_F(SpacesTab, OnlyALongPullRefreshes) {
  http().last(kSpaces).reply(page({space(1)}));
  const double top = find("Room 1").contentBounds().y;
  pull(150);
  EXPECT_EQ(http().count(kSpaces), 1);
  pull(500);
  ASSERT_EQ(http().count(kSpaces), 2);
  EXPECT_EQ(find("Room 1").contentBounds().y, top + 140);
  http().last(kSpaces).reply(page({space(2)}));
  settle();
  EXPECT_EQ(find("Room 2").contentBounds().y, top);
  EXPECT_EQ(speaker().timesPlayed(), 1);
}

TEST_F(SpacesTab, AListThatIsGivenUpStopsLoading) {
  http().fail(kSpaces);
  waitUntilGone("loading");
  EXPECT_TRUE(shows(kMatchingRow));
}

TEST_F(SpacesTab, AGroupWithNoUnreadPostKeepsItsBadgeAllButInvisible) {
  showGroups(page({space(1).with("unread_num", 0), space(2)}));
  EXPECT_EQ(count("unreadBadge"), 1) << "a record without the count has no badge";
  EXPECT_DOUBLE_EQ(find("unreadBadge").alpha(), 0.01);
}

TEST_F(SpacesTab, GroupsShowTheirUnreadPostsAndOpenWithTheNewestRecord) {
  const Json group = space(1).with("is_message", false).with("member_count", 5);
  const Json message = space(2).with("is_message", true).with("member_count", 2);
  showGroups(page({group.with("unread_num", 100), message.with("unread_num", 3)}));
  for (const char* shown : {"99+", "3", "99", "5"}) EXPECT_TRUE(shows(shown));
  EXPECT_FALSE(shows("2"));
  get<contracts::Notifications>().unreadEvent(0);
  EXPECT_FALSE(shows("unread badge"));

  wait(30'000);
  http().last(kGroups).reply(
      page({group.with("title", "Renamed").with("unread_num", 4), space(9).with("unread_num", 1)}));
  EXPECT_EQ(count("4"), 2);
  tap("Renamed");
  waitForScene(groupspace::kGroupScene);
  EXPECT_EQ(get<groupspace::ClosespaceModel>().data.at(SpaceId(1)).title, "Renamed");

  const int before = http().count(kGroups);
  back();
  settle();
  EXPECT_EQ(http().count(kGroups), before + 1);
}

struct HeldShareSheet : contracts::Sharing {
  void createMenu(const ShareOptions&) override {}
  void createPopup(Lifetime, const ShareOptions& given) override { options = given; }
  void firstCommentPopup() override {}
  std::optional<std::string> defaultComment(const std::string&) override { return std::nullopt; }
  void userLinkSheet(UserId) override {}
  bool connectCheck(Sns) override { return false; }
  void connect(Lifetime, Sns, Action) override {}
  void unconnect(Lifetime, Sns, Action) override {}
  std::optional<ShareOptions> options;
};

struct SpaceWizard : SpacesTab {
  static constexpr auto kCreate = "/openspace/create.php";

  SpaceWizard() {
    http().reply(kSpaces, page({}));
    tap("editedOpenSpaceBtn.png");
  }

  void name(const std::string& text) {
    tap("name box");
    type(text);
  }
  void describe(const Target& row, const std::string& text) {
    tap(row);
    settle();
    type(text);
    tap("Done");
    settle();
  }
  void create() {
    tap("Done2");
    settle();
    tap("Done2");
  }
};

TEST_F(SpaceWizard, ChecksTheNameAndTheDetailByTheirCharacters) {
  const std::pair<std::string, const char*> refusals[] = {
      {"\u3000\u3000", "PleaseInputSpacename"}, {repeated("あ", 51), "Spacename_CharactersOrLess"}};
  for (const auto& [text, message] : refusals) {
    name(text);
    tap("Done2");
    EXPECT_TRUE(shows(message));
    EXPECT_FALSE(shows("dialog"));
  }
  name(repeated("あ", 50));
  describe("Spaceinfo", repeated("い", 301));
  tap("Done2");
  EXPECT_FALSE(shows("dialog"));
  describe("Spaceinfo_CharactersOrLess", repeated("い", 300));
  tap("Done2");
  waitFor("dialog");
}

TEST_F(SpaceWizard, SendsTheFormThenSharesAndEntersTheSpace) {
  app().provide<contracts::Sharing, HeldShareSheet>();
  http().reply("/style/get_all_background.php", R"({"style":[{"id":"4","name":"Beach"}]})");
  name("Tea\u3000time");
  tap("styleIcon.png");
  tap("Beach");
  waitFor("Theme: Beach");
  settle();
  create();
  SentRequest& sent = http().last(kCreate);
  EXPECT_THAT(sent.fields, testing::IsSupersetOf<Fields::value_type>({{"title", "Tea+time"},
                                                                      {"type", "4"},
                                                                      {"bgm", "1"},
                                                                      {"permission", "0"},
                                                                      {"pubdate", "0"}}));
  EXPECT_FALSE(sent.has("detail"));

  sent.reply(space(8).with("result", "success").with("space_url", "http://link"));
  settle();
  const auto& share = get<HeldShareSheet>().options;
  ASSERT_TRUE(share);
  EXPECT_EQ(share->space_url, "http://link");
  EXPECT_EQ(scene(), "home");
  share->action();
  settle();
  EXPECT_EQ(app().G.nowPage, "openspace");
  EXPECT_EQ(app().G.openspace_id, SpaceId(8));
  EXPECT_TRUE(get<openspace::OpenspaceCache>().checkNotification(SpaceId(8)));
}

TEST_F(SpaceWizard, ARefusedOrGivenUpCreationCanBeTriedAgain) {
  name("Tea");
  create();
  http().last(kCreate).reply(Reply::failure());
  waitFor("CreationFailed");
  EXPECT_FALSE(shows("loading"));
  waitUntilGone("toast");

  http().fail(kCreate);
  create();
  waitFor("ConnectionError");
  back();
  settle();
  http().stall(kCreate);
  create();
  ASSERT_EQ(http().pending(kCreate).size(), 1);
  EXPECT_EQ(http().last(kCreate).field("title"), "Tea");
}

TEST_F(SpacesTab, ClosingAWizardRestoresThePageUnderIt) {
  const int entries = get<core::BackLibrary>().check();
  for (const char* mode : {groupspace::kNewOpenSpace, groupspace::kNewGroup}) {
    app().G.nowPage = "openspace";
    app().G.editThread = mode;
    groupspace::createEditedThread(app());
    settle();
    EXPECT_EQ(app().G.nowPage, "editThread");
    back();
    settle();
    EXPECT_EQ(app().G.nowPage, "openspace");
    EXPECT_EQ(get<core::BackLibrary>().check(), entries);
  }
}

TEST_F(SpacesTab, AGroupNeedsMembersWithinTheLimitAndReportsARefusedInvitation) {
  constexpr auto kCreate = "/closespace/create.php";
  http().reply("/closespace/lim_candidates.php", R"({"user_num":1, "user_limit":2,
      "users":[{"uid":5,"username":"Eve"}, {"uid":6,"username":"Fay"}]})");
  const auto refused = [&](const char* message) {
    waitFor(message);
    waitUntilGone("toast");
  };
  showGroups(page({}));
  tap("NewGroup_2");
  waitFor("1/2");
  tap("Done");
  refused("NoUserChosen");
  tap("Eve");
  tap("Fay");
  tap("Done");
  refused("TooMuchMembers");
  EXPECT_EQ(http().count(kCreate), 0);

  tap("Eve");
  tap("Done");
  http().last(kCreate).reply(Reply::failure());
  refused("CreationFailed");
  tap("Done");
  tap("Done");
  ASSERT_EQ(http().count(kCreate), 2);
  EXPECT_FALSE(http().last(kCreate).has("title"));
  http().last(kCreate).reply(space(8).with("result", "success"));
  SentRequest& invitation = http().last("/closespace/lim_invite.php");
  EXPECT_EQ(invitation.field("uid"), "6");
  EXPECT_EQ(invitation.field("sid"), "8");
  invitation.reply(Reply::failure("too much"));
  refused("TooMuchMembers");
  EXPECT_EQ(app().G.nowPage, "closeSpaceTweet");
}

}  // namespace
}  // namespace vx::test

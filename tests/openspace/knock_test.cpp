// The knock sheet of the live room against a scripted server.
#include "core/library.h"
#include "core/scene_library.h"
#include "openspace/knock/knock_view.h"
#include "openspace/room/room_scene.h"
#include "sharing/share_model.h"
#include "support/test_app.h"

namespace vx::openspace {
namespace {

using test::expectFieldOrder;
using test::Reply;
using test::SentRequest;

constexpr char kUsers[] = "/knock/get_knock_users.php";
constexpr char kKnock[] = "/knock/knock.php";
constexpr char kOn[] = "knock/checkOn.png";
constexpr char kRow[] = "knockRow";
constexpr SpaceId kSid{7};

Json candidate(int uid) {
  const std::string name = "f" + std::to_string(uid);
  return Json::object({{"uid", std::to_string(uid)}, {"username", name}, {"alias", name + "_a"}});
}

Json candidates(int from, int to, int next, std::optional<int> limit = std::nullopt) {
  std::vector<Json> users;
  for (int uid = from; uid <= to; ++uid) users.push_back(candidate(uid));
  Json reply = Json::object({{"users", Json::array(users)}, {"next_page", next}});
  return limit ? reply.with("limit_of_day", *limit) : reply;
}

struct Knock : test::AppTest {
  Knock() {
    signIn();
    scenes().add("before", [] { return std::make_unique<Scene>(); });
    open("before");
    get<core::SceneLibrary>().enterPage(lifetime(), {"before"});
    http().reply("/avatar/get_avatar.php", Json::object());
    http().reply("/openspace/get_tweets_desc2.php", R"({"tweets": [], "max_id": ""})");
  }

  void enter() {
    enterRoom(app(), {.sid = kSid});
    settle();
  }

  // Opens the sheet, and answers its first page with `page`.
  void openSheet(const Json& page = candidates(1, 3, 0)) {
    tap("knock");
    http().last(kUsers).reply(page);
    settle();
  }
};

TEST_F(Knock, TheCheckedFollowersAreCalledWithTheMessageAndARefusalIsToldAfterwards) {
  enter();
  openSheet();
  expectFieldOrder(http().last(kUsers), {"token", "uid", "page"});
  EXPECT_EQ(http().last(kUsers).field("page"), "1");
  tap("f3");
  tap("f1");
  tap("f2");
  tap("f2");  // and off again
  EXPECT_EQ(count(kOn), 2);
  EXPECT_TRUE(shows("Talk on Voxiro?"));
  tap("knock/knock.png");

  SentRequest& knock = http().last(kKnock);
  expectFieldOrder(knock, {"token", "uid", "sid", "users", "message"});
  EXPECT_EQ(knock.field("sid"), "7");
  EXPECT_EQ(knock.field("users"), core::url_encode("[3,1]"));
  EXPECT_EQ(knock.field("message"), core::url_encode("Talk on Voxiro?"));
  // Told at once, before the answer.
  waitFor("Knocked!");
  EXPECT_TRUE(knock.isPending());
  settle();
  EXPECT_FALSE(shows(kRow));
  knock.reply(Reply::failure("not a follower"));
  waitFor("Failed");
  waitUntilGone("toast");

  // The selection went with the sheet, and every row starts unchecked again.
  openSheet();
  EXPECT_EQ(count(kOn), 0);
  tap("knock/knock.png");
  waitFor("Please choose someone to call");
  EXPECT_TRUE(shows("knock/knock.png"));
  EXPECT_EQ(http().count(kKnock), 1);
}

TEST_F(Knock, TheMessageIsCountedInCharactersAndKeptForTheRoom) {
  enter();
  openSheet();
  tap("f1");
  struct Case {
    std::string text;
    const char* toast;
  };
  const Case kCases[] = {{"あいうえおかきくけこさしすせそた", "The message is too long"},
                         {"", "Please write a message"}};
  for (const Case& c : kCases) {
    typeInto("Message", c.text);
    tap("knock/knock.png");
    waitFor(c.toast);
    waitUntilGone("toast");
  }
  typeInto("Message", "あいうえおかきくけこさしすせそ");
  EXPECT_TRUE(shows("15"));
  submit();  // the keyboard goes, and the sheet comes down again
  tap("knock/close.png");
  settle();
  EXPECT_EQ(http().count(kKnock), 0);

  openSheet();
  EXPECT_TRUE(shows("15"));
  tap("f2");
  tap("knock/knock.png");
  EXPECT_EQ(http().last(kKnock).field("message"),
            core::url_encode("あいうえおかきくけこさしすせそ"));
}

TEST_F(Knock, TheDaysAllowanceCountsInEveryRoomOnceAReplyHasToldIt) {
  enter();
  openSheet(candidates(1, 4, 0, 3));
  for (const char* name : {"f1", "f2", "f3", "f4"}) tap(name);
  tap("knock/knock.png");
  waitFor("That is more than you can call today");
  waitUntilGone("toast");
  EXPECT_EQ(count(kOn), 4);
  tap("f4");
  tap("knock/knock.png");
  EXPECT_EQ(http().last(kKnock).field("users"), core::url_encode("[1,2,3]"));
  http().last(kKnock).reply(Json::object({{"result", "success"}, {"limit_of_day", 0}}));
  waitUntilGone("toast");
  back();
  settle();

  enter();
  openSheet();
  tap("f1");
  tap("knock/knock.png");
  waitFor("That is more than you can call today");
  EXPECT_EQ(http().count(kKnock), 1);
}

TEST_F(Knock, PagesFollowAtTheBottomAndListEachUserOnce) {
  enter();
  openSheet(candidates(1, 3, 2));
  drag("f1", {0, -300});
  drag("f1", {0, -300});
  ASSERT_EQ(http().pending(kUsers).size(), 1u);
  EXPECT_EQ(http().last(kUsers).field("page"), "2");
  http().last(kUsers).reply(candidates(3, 4, 0));
  settle();
  EXPECT_EQ(count(kRow), 4);
  drag("f1", {0, -300});
  EXPECT_EQ(http().count(kUsers), 2);

  // An empty first page says that nobody follows; an empty later page adds nothing.
  tap("knock/close.png");
  settle();
  openSheet(candidates(1, 0, 2));
  EXPECT_TRUE(shows("knock/nofollower.jpg"));
  drag("knock/nofollower.jpg", {0, -300});
  http().last(kUsers).reply(candidates(1, 0, 0));
  settle();
  EXPECT_EQ(count("knock/nofollower.jpg"), 1);
}

TEST_F(Knock, TheSheetClosesOnceAndGoesWithItsRoom) {
  enter();
  openSheet();
  tap("knock/close.png");
  settle();
  back();  // one press leaves the room
  settle();
  EXPECT_EQ(scene(), "before");

  enter();
  openSheet();
  http().last("/openspace/get_info.php").reply(R"({"result": "failure", "is_deleted": "1"})");
  wait(3000);
  EXPECT_EQ(scene(), "before");
  EXPECT_FALSE(shows(kRow));
  EXPECT_FALSE(shows("knock/knock.png"));
}

TEST_F(Knock, TheMessageStartsAsTheServersTextForKnocks) {
  get<sharing::ShareModel>().setTemplates(Json::object({{"knock", "Come and talk!"}}));
  enter();
  openSheet();
  EXPECT_TRUE(shows("Come and talk!"));
}

TEST_F(Knock, TheStandAloneButtonOpensTheSheetAsTheRoomsControlDoes) {
  const Scope owner;
  KnockView view(app());
  int shown = 0;
  get<KnockViewModule>().addEventListener<KnockShowEvent>(owner, [&](const auto&) { ++shown; });
  view.createBtn(stage().sceneLayer().newGroup(), {320, 600}, owner);
  tap("Knock");
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(view.isOpen());
  waitFor("Call your followers");
  // The candidates are the relay's to ask for, as for the room's control.
  EXPECT_EQ(http().count(kUsers), 0);
}

}  // namespace
}  // namespace vx::openspace

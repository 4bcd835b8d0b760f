#include <ranges>

#include <gmock/gmock.h>

#include "account/accounts.h"
#include "contracts/ads.h"
#include "contracts/drawers.h"
#include "core/session.h"
#include "notifications/banner/notification_model.h"
#include "notifications/banner/notification_view.h"
#include "notifications/drawers/drawers.h"
#include "notifications/drawers/right_menu.h"
#include "support/test_app.h"
#include "ui/palette.h"

namespace vx::test {
namespace {

using notifications::NotificationModel;

constexpr auto kPoll = "/notification/get_app_notification.php";
constexpr auto kNotices = "/notification/get_private_notifications.php";
constexpr auto kShown = "/notification/show_notify_page.php";
constexpr auto kReadMark = "1/private_notifications.txt";

Json event(const std::string& message, const std::string& url = "") {
  return Json::object({{"message", message}, {"url", url}});
}

struct Banners : AppTest {
  Banners() {
    signIn();
    open("home");
    get<core::Session>().login();
    wait(20);
  }

  void answer(const Json& hash, const std::vector<Json>& events) {
    http().last(kPoll).reply(Json::object(
        {{"hash", hash}, {"events", Json::array(events)}, {"closespace_unread", "4"}}));
    wait(300);
  }
};

TEST_F(Banners, EventsOfANewHashAreShownOnceAndInTurn) {
  int unread = 0;
  get<contracts::Notifications>().unreadEvent.set(lifetime(), [&](int count) { unread += count; });
  answer({}, {event("no hash")});
  answer("a", {event("one"), 7, event("two")});
  answer("a", {event("same hash")});
  EXPECT_EQ(unread, 12);
  EXPECT_TRUE(shows("one"));
  EXPECT_EQ(count("banner"), 1);
  // At rest it hangs right under the title bar from the screen's left edge, and its text begins
  // 140 units in.
  wait(1000);
  const Rect card = find("notificationBar.png").contentBounds();
  EXPECT_DOUBLE_EQ(card.y, ui::kTitleBarHeight);
  EXPECT_LT(card.x, 0);
  EXPECT_LE(card.right(), W);
  EXPECT_DOUBLE_EQ(find("one").contentBounds().x, 140);
  wait(3500);
  EXPECT_TRUE(shows("two"));
  wait(4500);
  EXPECT_FALSE(shows("banner"));
}

TEST_F(Banners, OnePollIsOutAtATimeAndAFailedOrHungOneOnlySlowsTheLoop) {
  EXPECT_EQ(http().last(kPoll).field("place"), "home");
  SentRequest& earlier = http().last(kPoll);
  get<NotificationModel>().pollingStart();
  get<NotificationModel>().pollingStart();
  wait(20);
  earlier.reply(Json::object({{"hash", "a"}, {"events", Json::array({event("late")})}}));
  wait(300);
  EXPECT_TRUE(shows("late"));
  EXPECT_EQ(http().count(kPoll), 2);

  http().last(kPoll).reply(Reply::httpError(500));
  wait(9900);
  EXPECT_EQ(http().count(kPoll), 2);
  wait(200);
  EXPECT_EQ(http().count(kPoll), 3);
  wait(40'000);
  EXPECT_EQ(http().count(kPoll), 4);
}

TEST_F(Banners, TheyWaitForSheetsAndEditorsAndSkipTheSpaceOnScreen) {
  Scope sheet;
  get<contracts::Notifications>().stop.hold(sheet);
  answer("a", {event("here", "x?page=closespace&status=7"),
               event("scene name", "x?page=closeSpaceTweet&status=7"),
               event("other", "x?page=closespace&status=8"),
               event("room", "x?page=openspcae&status=12"), event("last")});
  sheet.end();
  app().G.nowPage = "editThread";
  wait(4000);
  EXPECT_FALSE(shows("banner"));

  app().G.nowPage = "closeSpaceTweet";
  app().G.closespace_id = SpaceId(7);
  wait(3000);
  EXPECT_TRUE(shows("scene name"));
  wait(4500);
  EXPECT_TRUE(shows("other"));
  app().G.nowPage = "openspace";
  app().G.openspace_id = SpaceId(12);
  wait(4500);
  EXPECT_TRUE(shows("last"));
}

TEST_F(Banners, OneAboutTheRoomOnScreenIsLeftOutAndTheNextMayCome) {
  int ended = 0;
  auto& banner = get<notifications::NotificationView>();
  banner.notificationEndEvent.set(lifetime(), [&] { ++ended; });
  const notifications::AppNotificationRecord post{.message = "post",
                                                  .url = "x?page=tweet&status=12"};
  app().G.nowPage = "openspace";
  for (const Json& id : {Json(12), Json("12")}) {
    app().G.openspace_id = id.id<SpaceId>();
    EXPECT_FALSE(banner.create(post));
    EXPECT_FALSE(banner.getShowed());
  }
  EXPECT_EQ(ended, 2);
  // Only a post link is left out here: the poller drops the others.
  EXPECT_TRUE(banner.create({.message = "room", .url = "x?page=openspace&status=12"}));
  wait(4600);
  EXPECT_EQ(ended, 3);
  app().G.nowPage = "home";
  EXPECT_TRUE(banner.create(post));
  wait(300);
  EXPECT_TRUE(shows("post"));
}

TEST_F(Banners, ATapClosesTheOverlayAndFollowsPageLinksOnly) {
  configure([](Vxconfig& config) { config.loginHandoffSchemes = {"friend"}; });
  startSignedIn();
  settle();
  int closed = 0;
  get<contracts::Notifications>().tapedAction.set(lifetime(), [&] { ++closed; });
  answer("a", {event("trap", "voxiro://login?app=friend")});
  tap("trap");
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(shows("banner"));
  EXPECT_THAT(device().openedUrls, testing::IsEmpty());

  answer("b", {event("group", "voxiro://open?page=closespace&status=3")});
  tap("group");
  waitForScene("closeSpaceTweet");
}

TEST_F(Banners, NothingOfOneAccountReachesTheNext) {
  answer("a", {event("showing"), event("queued")});
  SentRequest& late = http().last(kPoll);
  get<account::Accounts>().logout();
  get<core::Session>().login();
  settle();
  EXPECT_EQ(&http().last(kPoll), &late);

  signIn(Json::object({{"uid", 2}}));
  late.reply(Json::object({{"hash", "b"}, {"events", Json::array({event("late")})}}));
  settle();
  EXPECT_FALSE(shows("banner"));
  answer("a", {event("mine")});
  EXPECT_TRUE(shows("mine"));
  wait(4500);
  EXPECT_FALSE(shows("banner"));
}

Json notice(int id, const char* type = "follow", const std::vector<std::string>& names = {"Ben"}) {
  std::vector<Json> users;
  for (const std::string& name : names) {
    users.push_back(Json::object({{"user_id", 10 + users.size()}, {"user_name", name}}));
  }
  return Json::object({{"id", id}, {"type", type}, {"users", Json::array(users)}, {"detail", 5}});
}

Json page(const std::vector<Json>& notices) {
  const Json list = Json::array(notices);
  return Json::object({{"notifications", list},
                       {"max_id", list.at(0)["id"]},
                       {"since_id", list.at(0)["id"]},
                       {"last_id", list.at(list.size() - 1)["id"]}});
}

struct Drawers : AppTest {
  explicit Drawers(const std::string& language = "en")
      : AppTest({.language = language, .platform = PlatformKind::ios}) {
    signIn();
  }

  void openNotices(const std::vector<Json>& notices) {
    http().replyOnce(kNotices, page(notices));
    open("home");
    tap("rightMenuBtn.png");
    settle();
  }
  bool isOpen() { return get<contracts::Drawers>().isOpen(); }
};

TEST_F(Drawers, TheBadgeCountsWhatIsAboveTheReadMarkUntilTheDrawerHasBeenClosed) {
  files().writeText(kReadMark, "120");
  open("home");
  settle();
  // The newest request first, should a refresh be out beside the first page.
  for (const auto out = http().pending(kNotices);
       SentRequest * request : out | std::views::reverse) {
    request->reply(page({notice(125), notice(121), notice(120), notice(118)}));
  }
  EXPECT_EQ(device().badgeNumber, 2);
  EXPECT_TRUE(shows("notice badge"));

  wait(30'000);
  EXPECT_EQ(http().last(kNotices).field("since_id"), "125");
  http().last(kNotices).reply(page({notice(126), notice(125)}));
  EXPECT_EQ(device().badgeNumber, 3);

  tap("rightMenuBtn.png");
  settle();
  EXPECT_EQ(count("Ben followed you."), 5);
  EXPECT_EQ(http().last(kShown).field("max_id"), "126");
  EXPECT_EQ(http().last(kShown).field("last_id"), "118");
  tap("rightMenuBtn.png");
  settle();
  EXPECT_FALSE(isOpen() || shows("notice badge"));
  EXPECT_EQ(files().readText(kReadMark), "126");
}

TEST_F(Drawers, EachNewerNoticeIsUnreadWhateverTheReadMark) {
  files().writeText(kReadMark, "120");
  http().replyOnce(kNotices, Json::object({{"notifications", Json::array()}}));
  open("home");
  settle();
  wait(30'000);
  http().last(kNotices).reply(page({notice(121), notice(119)}));
  EXPECT_EQ(device().badgeNumber, 2);
  // Nothing was on show before them, so there is no range to tell.
  tap("rightMenuBtn.png");
  settle();
  EXPECT_EQ(http().count(kShown), 0);
}

TEST_F(Drawers, TheRefreshCanBeStoppedAndTheListBegunAgain) {
  files().writeText(kReadMark, "1");
  http().replyOnce(kNotices, page({notice(5)}));
  open("home");
  settle();
  auto& menu = *get<notifications::Drawers>().rightMenu();
  http().reply(kNotices, page({notice(5)}));
  const int sent = http().count(kNotices);
  menu.cancel();
  wait(60'000);
  EXPECT_EQ(http().count(kNotices), sent);

  EXPECT_EQ(device().badgeNumber, 1);
  menu.newReload();
  settle();
  // A first page, which counts from the read mark again, and no refresh until the timer's.
  EXPECT_EQ(http().count(kNotices), sent + 1);
  EXPECT_FALSE(http().last(kNotices).has("since_id"));
  EXPECT_EQ(device().badgeNumber, 1);
  wait(30'000);
  EXPECT_EQ(http().count(kNotices), sent + 2);

  EXPECT_FALSE(menu.OpenMenu());
  menu.open();
  settle();
  EXPECT_TRUE(menu.OpenMenu() && shows("Notifications_2"));
}

TEST_F(Drawers, APullRefreshesAndTheBottomLoadsOlderPagesUntilOneIsEmpty) {
  openNotices({notice(9)});
  const double top = find("unread").contentBounds().y;
  drag({300, 400}, {0, 260});
  settle();
  EXPECT_EQ(http().count(kNotices), 1);
  drag({300, 400}, {0, 320});
  settle();
  EXPECT_EQ(http().count(kNotices), 2);
  EXPECT_NEAR(find("unread").contentBounds().y, top + 140, 1);
  wait(11'000);
  EXPECT_NEAR(find("unread").contentBounds().y, top, 1);

  const auto pullUp = [this] {
    drag({300, 700}, {0, -100});
    settle();
  };
  pullUp();
  pullUp();
  http().last(kNotices).reply(page({notice(9), notice(8)}));
  EXPECT_EQ(count("unread"), 2);
  pullUp();
  EXPECT_EQ(http().last(kNotices).field("last_id"), "8");
  http().last(kNotices).reply(page({}));
  pullUp();
  EXPECT_EQ(http().count(kNotices), 4);
}

TEST_F(Drawers, MessagesAreFilledInOnePass) {
  openNotices({notice(4, "timeline_favorite", {"Al", "Bo", "numa"}),
               notice(3, "favorite_openspace").with("data", Json::object({{"title", "num%"}})),
               notice(2, "timeline_comment").with("comment", "username 100%"),
               notice(1, "official").with("detail", "A comment on your username"),
               notice(0, "knock")});
  // The space notices' templates are shown as they stand in every language.
  for (const char* message :
       {"numa and 2 more liked your post.", "Benさんが「num%」に「いいね！」と言っています。",
        "Ben wrote on your post: username 100%", "A comment on your username",
        "Benさんがあなたを呼んでいます！"}) {
    EXPECT_TRUE(shows(message));
  }
}

TEST_F(Drawers, ATypeIconLeavesRoomBeforeTheMessage) {
  openNotices({notice(1)});
  const Rect icon = find("push_follow.png").contentBounds();
  const Rect message = find("Ben followed you.").contentBounds();
  EXPECT_NEAR(icon.y - message.y, 2, 1);
  EXPECT_LE(icon.x + icon.width + 5, message.x);
  // The bell of the open drawer ends at the screen's right edge.
  EXPECT_NEAR(find("notificationIcon.png").contentBounds().right(), W, 1);
}

TEST_F(Drawers, ATapOpensWhatTheNoticeIsAboutOrSaysThatItIsGone) {
  struct Case {
    const char* type;
    const char* scene;
    const char* path = nullptr;
    const char* reply = nullptr;
  };
  const Case kCases[] = {
      {"timeline_reply", "Controller.singleComment"},
      {"follow", "leftMenu_lib.noticeUserListPage"},
      {"openspace_reply", "spacePostPage", "/openspace/show.php", R"({"data":{"tweet_id":5}})"},
      {"knock", "Controller.openspace", "/openspace/get_info.php", R"({"sid":5})"},
      {"message", "closeSpaceTweet", "/closespace/get_info.php", R"({"sid":5})"}};
  std::vector<Json> notices;
  for (const Case& c : kCases) notices.push_back(notice(9 - notices.size(), c.type));
  openNotices(notices);

  for (double y = 200; const Case& c : kCases) {
    SCOPED_TRACE(c.type);
    if (c.path) {
      http().replyOnce(c.path, Reply::failure("not found"));
      tap({300, y});
      waitFor("res_PageNotFound");
      waitUntilGone("res_PageNotFound");
      EXPECT_EQ(scene(), "home");
      http().reply(c.path, c.reply);
    }
    tap({300, std::exchange(y, y + 160)});
    waitForScene(c.scene);
    settle();
    back();
    waitForScene("home");
    settle();
  }
  EXPECT_FALSE(shows("unread"));
}

TEST_F(Drawers, TheOneUserOfANoticeCanBeFollowedBack) {
  const auto stranger = [](const Json& n) {
    return n.with("following", false).with("user_id", 10).with("user_name", "Ben");
  };
  openNotices(
      {stranger(notice(3)), stranger(notice(2)), stranger(notice(1, "follow", {"Al", "Bo"}))});
  EXPECT_EQ(count("newsFollowIcon.png"), 2);
  tap(nth(0, "newsFollowIcon.png"));
  // Each cell keeps the choice made in it.
  EXPECT_EQ(count("newsFollowIcon.png"), 1);
  tap("newsFollowedIcon.png");
  waitFor("Ben");
  tap("UnFollow");
  settle();
  EXPECT_EQ(count("newsFollowIcon.png"), 2);
  EXPECT_FALSE(shows("newsFollowedIcon.png"));
  EXPECT_EQ(http().count("/friendships/create.php"), 1);
  EXPECT_EQ(http().count("/friendships/destroy.php"), 1);
  EXPECT_EQ(scene(), "home");
}

TEST_F(Drawers, BothFollowSwipesOfMoreThanThirtyUnits) {
  http().replyOnce(kNotices, page({notice(1)}));
  open("home");
  // Travel towards the middle of the screen, and whether the drawer is open after it.
  // The last two: a tap closes a drawer opened by a swipe, and a still touch on the edge follows.
  const std::pair<double, bool> kSwipes[] = {{30, false}, {31, true},  {-20, true}, {-40, false},
                                             {200, true}, {15, false}, {0, false},  {40, true},
                                             {0, false},  {0, false}};
  for (const double inward : {1, -1}) {
    for (const auto& [travel, opens] : kSwipes) {
      drag({W / 2 + inward * (isOpen() ? 280 : -315), 600}, {travel * inward, 0});
      settle();
      EXPECT_EQ(isOpen(), opens) << inward << ' ' << travel;
      EXPECT_EQ(static_cast<bool>(shows(inward > 0 ? "Search" : "Notifications_2")), opens);
    }
  }
  EXPECT_EQ(http().count(kShown), 0);

  app().G.swipe = false;
  drag({5, 600}, {100, 0});
  EXPECT_FALSE(isOpen());
}

TEST_F(Drawers, TheLeftMenuFollowsTheSessionRecordAndANewHomeBeginsClosed) {
  open("home");
  tap("leftMenuBtn.png");
  settle();
  EXPECT_TRUE(shows("Tester"));
  app().userInfoData.point = 1234;
  app().userInfoData.follower = 56;
  get<contracts::Drawers>().changeInfo();
  EXPECT_TRUE(shows("1234") && shows("56"));

  scenes().clear();
  get<contracts::Drawers>().changeInfo();
  open("home");
  EXPECT_FALSE(isOpen());
  tap("leftMenuBtn.png");
  settle();
  EXPECT_TRUE(shows("Search"));
  // Every close puts the space lists back on their first category.
  app().G.categoryId = 15;
  openLink("voxiro://open?page=home&status=3");
  settle();
  EXPECT_FALSE(shows("Search"));
  EXPECT_EQ(app().G.categoryId, 1);
}

// The texts that the left menu and the notices show in one language.
struct OwnTexts {
  const char* harvest;
  const char* mySpaces;
  const char* lightModeOn;
  const char* lightModeOff;
  const char* terms;
  const char* relatedApps;
  const char* spaceLiked;
  const char* spaceCreated;
};

void expectOwnTexts(Drawers& t, const OwnTexts& texts) {
  t.open("home");
  t.tap("leftMenuBtn.png");
  t.settle();
  // The drawer is built for iOS here, which has no row of recommended apps.
  EXPECT_TRUE(t.shows(texts.harvest) && t.shows(texts.mySpaces));
  t.scrollTo("leftMenu/LightMode.png");
  EXPECT_TRUE(t.shows(texts.lightModeOn) && t.shows(texts.terms));
  EXPECT_FALSE(t.shows("RecommendedApps"));
  t.app().userInfoData.lightMode = true;
  t.get<contracts::Drawers>().changeInfo();
  EXPECT_TRUE(t.shows(texts.lightModeOff));

  // Only the word that the wall is back changes the terms row.
  t.get<contracts::Ads>().dispatchEvent({"hidden_wall", true});
  EXPECT_TRUE(t.shows(texts.terms));
  t.get<contracts::Ads>().dispatchEvent({"hidden_wall", false});
  EXPECT_TRUE(t.shows(texts.relatedApps));
  t.tap("leftMenuBtn.png");
  t.settle();

  const Json space = Json::object({{"title", "Tea"}});
  t.openNotices({notice(2, "favorite_openspace").with("data", space),
                 notice(1, "openspace_create").with("data", space)});
  EXPECT_TRUE(t.shows(texts.spaceLiked) && t.shows(texts.spaceCreated));
}

// The left menu speaks the user's language; the space notices' fixed templates stay as they are.
TEST_F(Drawers, TheLeftMenuSpeaksEnglishToAnEnglishUser) {
  expectOwnTexts(*this, {.harvest = "Collect Melo",
                         .mySpaces = "My ended spaces",
                         .lightModeOn = "Turn light mode on",
                         .lightModeOff = "Turn light mode off",
                         .terms = "Terms of use",
                         .relatedApps = "Related apps",
                         .spaceLiked = "Benさんが「Tea」に「いいね！」と言っています。",
                         .spaceCreated = "Benさんが「Tea」を作りました。"});
}

struct DrawersInJapanese : Drawers {
  DrawersInJapanese() : Drawers("ja") {}
};

TEST_F(DrawersInJapanese, TheLeftMenuAndTheSpaceNoticesSpeakJapaneseToAJapaneseUser) {
  expectOwnTexts(*this, {.harvest = "メロ収集",
                         .mySpaces = "マイ終了スペース",
                         .lightModeOn = "軽量モードONにする",
                         .lightModeOff = "軽量モードOFFにする",
                         .terms = "利用規約",
                         .relatedApps = "ヴォクロ関連アプリ",
                         .spaceLiked = "Benさんが「Tea」に「いいね！」と言っています。",
                         .spaceCreated = "Benさんが「Tea」を作りました。"});
}

}  // namespace
}  // namespace vx::test

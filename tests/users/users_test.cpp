#include "contracts/users.h"

#include <tuple>

#include "contracts/member_picker.h"
#include "core/scene_library.h"
#include "core/session.h"
#include "recorder.h"
#include "support/media.h"
#include "support/test_app.h"
#include "timeline/card/timeline_comment_view.h"
#include "users/lists/set_user.h"
#include "users/lists/user_table.h"
#include "users/page/user_pastspace.h"
#include "users/profile/profile_view.h"
#include "users/profile/user_model.h"
#include "users/relations/block_model.h"
#include "users/user_scene.h"

namespace vx::test {
namespace {

using users::kFollowPage;
using users::kUserPage;
using Ids = std::vector<UserId>;
using Names = std::vector<std::string>;

constexpr auto kShow = "/users/show.php";
constexpr auto kVoices = "/timeline/user_timeline.php";
constexpr auto kCreate = "/friendships/create.php";
constexpr auto kDestroy = "/friendships/destroy.php";
constexpr auto kFollowing = "/friendships/following.php";
constexpr auto kFollowers = "/friendships/followers.php";
constexpr auto kRecommend = "/friendships/recommend.php";
constexpr auto kCandidates = "/closespace/lim_candidates.php";
constexpr auto kReport = "/spam/report.php";
constexpr auto kToggleOff = "followOffBtn.png";
constexpr auto kToggleOn = "followOnBtn.png";

Json user(int uid, const Json& following = false) {
  const std::string id = std::to_string(uid);
  return Json::object(
      {{"uid", uid}, {"username", "User " + id}, {"alias", "u" + id}, {"following", following}});
}

Json userList(int first, int last) {
  std::vector<Json> rows;
  for (int uid = first; uid <= last; ++uid) rows.push_back(user(uid));
  return Json::object({{"users", Json::array(rows)}});
}

Json postList(int newest, int oldest) {
  std::vector<Json> posts;
  for (int mid = newest; mid >= oldest; --mid) {
    posts.push_back(Json::object({{"mid", mid},
                                  {"original_mid", mid},
                                  {"user_id", 2},
                                  {"user_name", "Post " + std::to_string(mid)}}));
  }
  return Json::object({{"tweets", Json::array(posts)}});
}

// A first page for the others to go back to.
struct Start : Scene {};

struct Users : AppTest {
  Users() {
    signIn(Json::object({{"follow_count", 5}}));
    scenes().add("start", [] { return std::make_unique<Start>(); });
    open("start");
    get<core::SceneLibrary>().saveScene({"start"});
    http().replyWith(kShow, [](const SentRequest& request) {
      return Json::object({{"profile", user(std::stoi(request.field("uid")), 0)}});
    });
    http().reply(kVoices, postList(0, 1));
  }

  contracts::Users& users() { return get<contracts::Users>(); }
  const Ids& stack() { return app().G.target_uid; }

  void visit(int uid) {
    users().openUserPage(UserId(uid));
    wait(1500);
  }

  void tapAndSettle(const Target& what, Here where = Here::current()) {
    tap(what, where);
    wait(1500);
  }

  void goBack() {
    back();
    wait(1500);
  }

  void pullToEnd() {
    for (int i = 0; i < 4; ++i) drag({320, 1050}, {0, -850});
    settle();
  }
};

// The rows lie 100 apart; pictures put their band and the photos row under the voices row, and
// move the rows below it down.
TEST_F(Users, TheRowsOfAUserPageMakeRoomForItsPictures) {
  const Json withPictures =
      Json::object({{"profile", user(2, 0).with("pictures", Json::parse(R"([{"mid": 1, "type": 2,
           "status": "https://server.test/p1.png"}])"))}});
  http().serve("/p1.png", png({64, 64}));
  for (const bool pictures : {false, true}) {
    http().replyOnce(
        kShow, pictures ? Reply(withPictures) : Reply(Json::object({{"profile", user(2, 0)}})));
    visit(2);
    const auto y = [this](const char* row) { return find(row).contentBounds().y; };
    EXPECT_EQ(shows("AllPhotos"), pictures);
    // The lowest row visible on a first look, and the rows below it once scrolled into view.
    const char* upper = pictures ? "AllPhotos" : "AllVoices";
    const double upperY = y(upper);
    if (pictures) {
      EXPECT_NEAR(upperY - y("AllVoices"), 310, 1);
    }
    scrollTo("AllFavorites");
    const double scrolled = upperY - y(upper);
    EXPECT_NEAR(y("AllPastspace") + scrolled - upperY, 100, 1);
    EXPECT_NEAR(y("AllFavorites") + scrolled - upperY, 200, 1);
    goBack();
  }
}

TEST_F(Users, LeavingAUserPageTakesAllItsUsersOffTheStack) {
  visit(2);
  visit(3);
  EXPECT_TRUE(shows("User 3"));
  EXPECT_FALSE(shows("User 2"));
  goBack();
  EXPECT_EQ(scene(), "start");
  EXPECT_TRUE(stack().empty());

  visit(2);
  for (const char* way : {"voice_page", "AllVoices"}) {
    tapAndSettle(way);
    EXPECT_TRUE(shows("NoVoices"));
    EXPECT_FALSE(shows("GoToTimeline"));
    goBack();
    EXPECT_EQ(stack(), Ids{UserId(2)}) << way;
  }
  get<core::SceneLibrary>().goHome();
  EXPECT_TRUE(stack().empty());
}

// The own empty list's way to the timeline leaves every page behind, and of the back stack only
// its bottom entry, whoever saved the rest.
TEST_F(Users, TheWayToTheTimelineLeavesOneBackEntry) {
  open("home");
  settle();
  auto& back = get<core::BackLibrary>();
  const Group keeper = stage().newGroup();
  back.save(keeper.lifetime(), [] {});
  back.save(keeper.lifetime(), [] {});
  users::openForUser(app(), users::kUserTimelinePage, app().userInfoData.id);
  wait(1500);
  tapAndSettle("GoToTimeline");
  EXPECT_EQ(scene(), "home");
  EXPECT_EQ(back.check(), 1);
  const auto& history = get<core::SceneLibrary>().sceneTable;
  ASSERT_EQ(history.size(), 1U);
  EXPECT_EQ(history.front().page, "home");
  EXPECT_TRUE(stack().empty());
}

TEST_F(Users, AListComesBackWithItsOwnKindAndUser) {
  http().reply(kFollowers, userList(3, 3));
  http().reply(kFollowing, userList(4, 4));
  visit(2);
  tapAndSettle("follower_page");
  tapAndSettle("User 3");
  EXPECT_EQ(app().G.pageStatus, 2);
  tapAndSettle("follow_page");
  EXPECT_EQ(http().last(kFollowing).field("target_uid"), "3");
  goBack();
  EXPECT_TRUE(shows("@u3"));
  goBack();
  EXPECT_TRUE(shows("Followers"));
  EXPECT_EQ(http().count(kFollowers), 2);
  EXPECT_EQ(http().last(kFollowers).field("target_uid"), "2");
  goBack();
  EXPECT_EQ(stack(), Ids{UserId(2)});
}

TEST_F(Users, AListHandsItsRowToTheUserPageAndItsOwnParamsBack) {
  http().reply(kFollowers, userList(3, 3));
  std::vector<Json> below;
  scenes().add("below", [&] { return std::make_unique<Recorder>(app(), "below", below); });
  open("below");
  app().G.userListType = "follower";
  const Json opener = Json::object({{"from", "below"}});
  users::openForUser(app(), kFollowPage, UserId(2),
                     Json::object({{"list_uid", "9"}, {"paramsData", opener}}));
  wait(1500);
  tapAndSettle("User 3");
  const auto& handed = get<users::ParamsData>().value;
  ASSERT_TRUE(handed);
  EXPECT_EQ((*handed)["username"].textOr(), "User 3");
  goBack();
  goBack();
  ASSERT_EQ(below.size(), 2U);
  EXPECT_EQ(below.back()["list_uid"].textOr(), "9");
  EXPECT_EQ(below.back()["paramsData"], opener);
}

TEST_F(Users, AMissingUserLeavesNothingLoading) {
  http().reply(kShow, Reply::failure("user not found"));
  visit(2);
  EXPECT_TRUE(shows("UserNotFound"));
  EXPECT_FALSE(shows("loading"));
  goBack();
  EXPECT_EQ(scene(), "start");

  users().toggleMiniUserPage(UserId(2));
  settle();
  EXPECT_TRUE(shows("UserNotFound"));
  EXPECT_FALSE(shows("ver3_accountEdit/loadingIcon.png"));
}

TEST_F(Users, ALostConnectionIsNoMissingUser) {
  http().fail(kShow);
  visit(2);
  users().toggleMiniUserPage(UserId(3));
  wait(10000);
  EXPECT_FALSE(shows("UserNotFound"));
  EXPECT_TRUE(shows("ver3_accountEdit/loadingIcon.png"));
  EXPECT_TRUE(shows("loading"));
}

TEST_F(Users, TheButtonsFollowBlockingOnEveryVisit) {
  http().reply("/block/add_list.php", Reply::success());
  visit(1);
  EXPECT_TRUE(shows("OwnAccount"));
  EXPECT_FALSE(shows("userpageMenuBtn.png"));
  EXPECT_FALSE(shows("userpageMsgBtn.png"));

  visit(2);
  tapAndSettle("pushOffBtn.png");
  EXPECT_EQ(http().last("/users/set_login_push.php").field("target_uid"), "2");
  tap("userpageFollowBtn.png");
  EXPECT_EQ(app().userInfoData.follow, 6);
  tap("userpageMenuBtn.png");
  tapAndSettle("Block");
  EXPECT_FALSE(shows("pushOnBtn.png"));
  tap("userpageBlockBtn.png");
  tapAndSettle("Unblock");
  EXPECT_TRUE(shows("userpageFollowBtn.png"));
  EXPECT_TRUE(shows("pushOnBtn.png"));
}

TEST_F(Users, AGuestCannotFollow) {
  app().userInfoData.status = "0";
  visit(2);
  tapAndSettle("userpageFollowBtn.png");
  EXPECT_EQ(http().count(kCreate), 0);
}

TEST_F(Users, TheHeaderTurnsToTheBioAndBack) {
  visit(2);
  const struct {
    double from, travel;
    bool showsBio;
  } kSwipes[] = {{500, -28, false}, {500, -60, true}, {500, -60, true}, {5, 630, false}};
  for (const auto& swipe : kSwipes) {
    drag({swipe.from, 300}, {swipe.travel, 0});
    settle();
    EXPECT_EQ(static_cast<bool>(shows("ProfileDetail")), swipe.showsBio) << swipe.travel;
  }
}

TEST_F(Users, TheOwnHeaderHasTheEditingRowsAndFollowsTheRecord) {
  const auto header = users::ProfileView::create(
      app(), stage().newGroup(), users::ownProfile(app()),
      {.pageName = users::ProfileViewOptions::Page::myProfile, .maxWidth = 555, .maxHeight = 400});
  app().userInfoData.follower = 42;
  header->changeInfo(users::ownProfile(app()));
  EXPECT_TRUE(shows("42"));
  app().userInfoData.face_edit = true;
  tap("avatar");
  waitFor("Description");
  tap("FaceEdit");
  waitFor("FaceEditTooSoon");
}

struct OwnHeaderMenu : AppTest, testing::WithParamInterface<PlatformKind> {
  OwnHeaderMenu() : AppTest({.platform = GetParam()}) { signIn(); }
};

// The profile card is offered only in the left menu's header on Android, where the header has no
// page of its own for the bio.
TEST_P(OwnHeaderMenu, OffersTheProfileCardOnlyInTheLeftMenuOnAndroid) {
  for (const auto page :
       {users::ProfileViewOptions::Page::myProfile, users::ProfileViewOptions::Page::userProfile}) {
    const Group holder = stage().newGroup();
    users::ProfileView::create(app(), holder, users::ownProfile(app()),
                               {.pageName = page, .maxWidth = 555, .maxHeight = 400});
    tap("avatar");
    waitFor("EditProfile");
    settle();
    const bool offered =
        page == users::ProfileViewOptions::Page::myProfile && GetParam() == PlatformKind::android;
    EXPECT_EQ(static_cast<bool>(shows("Description")), offered);
    back();
    settle();
    holder.removeSelf();
  }
}

INSTANTIATE_TEST_SUITE_P(Platforms, OwnHeaderMenu,
                         testing::Values(PlatformKind::android, PlatformKind::ios,
                                         PlatformKind::simulator));

TEST_F(Users, LogoutForgetsProfilesFollowsAndBlocks) {
  visit(2);
  users().setUserInfo(UserId(3), {.username = "Three"});
  users().setFollowing(UserId(2), true);
  get<users::BlockModel>().addUsers(Json::parse(R"(["4", 4])"));
  ASSERT_TRUE(users().checkFollowed(UserId(2)) && users().checkBlocked(UserId(4)));
  get<core::Session>().logout();
  EXPECT_FALSE(get<users::UserModels>().userPage.data(UserId(2)));
  EXPECT_FALSE(get<users::UserModels>().cells.data(UserId(3)));
  EXPECT_FALSE(users().checkFollowed(UserId(2)));
  EXPECT_FALSE(users().checkBlocked(UserId(4)));
}

TEST_F(Users, TheOwnProfileIsUpdatedWithoutAnEmptyName) {
  auto& model = get<users::UserModels>().userPage;
  model.updateUserInfo({.username = "", .profile = "a b"});
  const SentRequest& sent = http().last("/users/update_profile.php");
  EXPECT_FALSE(sent.has("username"));
  EXPECT_EQ(sent.field("profile"), "a+b");
  EXPECT_EQ(app().userInfoData.username, "Tester");

  const Group figure = stage().newGroup();
  figure.newCircle({}, 200, kBlack);
  EXPECT_TRUE(files().checkDocument(model.objSave(figure), Dir::temporary));
  EXPECT_FALSE(figure);
}

TEST_F(Users, TheMiniCardOffersFollowingOnceTheStateIsKnown) {
  http().stall(kShow);
  users().setUserInfo(UserId(2), {.username = "In the room"});
  users().toggleMiniUserPage(UserId(3));
  users().toggleMiniUserPage(UserId(2));
  settle();
  EXPECT_EQ(get<core::BackLibrary>().check(), 1);
  EXPECT_TRUE(shows("In the room"));
  EXPECT_FALSE(shows(kToggleOn) || shows(kToggleOff));

  http().last(kShow).reply(Json::object({{"profile", user(2, "1")}}));
  tap(kToggleOn);
  tapAndSettle("UnFollow");
  EXPECT_EQ(http().last(kDestroy).field("uid"), "2");
  EXPECT_EQ(app().userInfoData.follow, 4);

  users().sceneTranstionDisabled = true;
  tapAndSettle("User 2");
  EXPECT_EQ(scene(), "start");
  users().toggleMiniUserPage(UserId(2));
  settle();
  EXPECT_FALSE(shows("User 2"));
  EXPECT_EQ(get<core::BackLibrary>().check(), 0);
}

TEST_F(Users, AReportTellsItsOutcomeAndLeavesNoBackEntry) {
  const std::pair<Reply, const char*> kOutcomes[] = {
      {Reply::success(), "ReportedInappropriate"},
      {Reply::failure("already reported"), "already_reported"},
      {Reply::failure("invalid type"), "ReportFailed"}};
  std::string longest;
  for (int i = 0; i < 500; ++i) longest += "あ";
  for (const auto& [reply, outcome] : kOutcomes) {
    users().spamPopup("100% $username", "openspace", 7, UserId(2));
    waitFor("Report about 100% $username");
    waitFor("ReportInappropriate");
    tapAndSettle("ReportInappropriate");
    EXPECT_TRUE(shows("0/500"));
    type(longest + "!");
    tap("Done");
    EXPECT_TRUE(shows("NumberOfCharactersIsOver"));
    type(longest);
    tap("Done");
    ASSERT_EQ(http().pending(kReport).size(), 1u);
    EXPECT_EQ(http().last(kReport).field("type_id"), "7");

    const Scope otherScreen;
    get<core::BackLibrary>().save(otherScreen, [] {});
    http().last(kReport).reply(reply);
    waitFor(outcome);
    EXPECT_EQ(get<core::BackLibrary>().check(), 1);
    waitUntilGone(outcome);
  }
}

// A list pages while a reply names a next page; one without a next page, or with 0, is the last,
// so the first page never comes again under the rows.
TEST_F(Users, AListPagesUntilAReplyNamesNoNextPage) {
  for (const bool withNought : {false, true}) {
    const std::size_t before = http().sent(kFollowing).size();
    http().replyOnce(kFollowing, userList(2, 11).with("next_page", 77));
    if (withNought) {
      http().replyOnce(kFollowing, userList(12, 13).with("next_page", 0));
    } else {
      http().replyOnce(kFollowing, userList(12, 13));
    }
    http().reply(kFollowing, userList(2, 3));
    app().G.userListType = "follow";
    users::openForUser(app(), kFollowPage, UserId(1));
    settle();
    pullToEnd();
    pullToEnd();
    EXPECT_TRUE(shows("User 13"));
    EXPECT_LE(count("User 2"), 1);
    const auto sent = http().sent(kFollowing);
    ASSERT_EQ(sent.size(), before + 2);
    EXPECT_FALSE(sent[before]->has("page"));
    EXPECT_EQ(sent[before + 1]->field("page"), "77");
    goBack();
  }
}

TEST_F(Users, WhoFollowsNobodyGetsTheTrendsWithoutAToggleOfTheirOwn) {
  http().reply(kRecommend,
               Json::object({{"users", Json::array({userList(1, 2), userList(2, 2)})}}));
  app().userInfoData.follow = 0;
  app().G.userListType = "follow";
  users::openForUser(app(), kFollowPage, UserId(1));
  waitFor("User 1");
  EXPECT_EQ(count(kToggleOff), 2);
  tap(kToggleOff);
  EXPECT_EQ(count(kToggleOn), 2);
  EXPECT_EQ(app().userInfoData.follow, 1);
}

// The empty followers notice: its picture, and 300 below it the text. The own trend list: the
// first category's bar 155 into a list that begins 200 down, and its rows 90 below the bar's top.
TEST_F(Users, TheFollowListsLayTheirNoticeAndTrendsByTheirFigures) {
  http().reply(kFollowers, userList(1, 0).with("followers", 0));
  app().G.userListType = "follower";
  users::openForUser(app(), kFollowPage, UserId(2));
  waitFor("NoFollowers");
  EXPECT_NEAR(find("NoFollowers").contentBounds().center().y -
                  find("image/noPrivateIcon.png").contentBounds().center().y,
              300, 1);
  goBack();

  const Json category = Json::object({{"title", "Singers"},
                                      {"barColor", Json::array({10, 20, 30})},
                                      {"titleColor", Json::array({250, 250, 250})},
                                      {"users", userList(2, 3)["users"]}});
  http().reply(kRecommend, Json::object({{"users", Json::array({category})}}));
  app().userInfoData.follow = 0;
  app().G.userListType = "follow";
  users::openForUser(app(), kFollowPage, UserId(1));
  waitFor("User 2");
  const double barTop = find("Singers").contentBounds().center().y - 25;
  EXPECT_NEAR(barTop, 200 + 155, 1);
  // The row begins 90 below the bar; its name stands on the row's middle.
  EXPECT_NEAR(find("User 2").contentBounds().bottom(), barTop + 90 + 72, 1);
  EXPECT_TRUE(shows("NoFollowing"));
  EXPECT_TRUE(shows("PopularAccounts"));
}

// The kinds that no page lists yet ask their own paths, with the common fields and no owner.
TEST_F(Users, EveryKindOfUserListAsksItsOwnPath) {
  using Kind = users::UserTable::Kind;
  const std::pair<Kind, const char*> kKinds[] = {
      {Kind::select, "/friendships/get_connected_users.php"},
      {Kind::twitter, "/friendships/get_twitter_friends.php"},
      {Kind::facebook, "/friendships/get_facebook_friends.php"},
      {Kind::google, "/friendships/get_google_friends.php"},
      {Kind::invite_twitter, "/friendships/get_twitter_users.php"},
      {Kind::invite_facebook, "/friendships/get_facebook_users.php"}};
  for (const auto& [kind, path] : kKinds) {
    http().reply(path, userList(2, 2).with("next_page", 0));
    const Group group = stage().newGroup();
    group.attach<users::UserTable>(
        app(), group,
        users::UserTable::Options{.kind = kind, .frame = app().screen(), .targetUid = "9"});
    waitFor("User 2");
    const SentRequest& sent = http().last(path);
    expectFieldOrder(sent, {"token", "uid", "country", "language"});
    EXPECT_FALSE(sent.has("target_uid"));
    group.removeSelf();
  }
}

// A list that does not follow marks a paged row followed at a tap and asks nothing; a second tap,
// and any tap on a trend row, do nothing.
TEST_F(Users, AListThatDoesNotFollowOnlyMarksItsRows) {
  using users::UserTable;
  http().reply(kRecommend, userList(2, 2).with("next_page", 0));
  const Group group = stage().newGroup();
  group.attach<UserTable>(app(), group,
                          UserTable::Options{.kind = UserTable::Kind::recommend,
                                             .frame = app().screen(),
                                             .funcBtn = UserTable::FuncBtn::markOnly});
  waitFor("User 2");
  tap(kToggleOff);
  EXPECT_TRUE(shows(kToggleOn));
  tap(kToggleOn);
  settle();
  EXPECT_TRUE(shows(kToggleOn));
  EXPECT_FALSE(shows("UnFollow"));
  EXPECT_EQ(http().count(kCreate) + http().count("/friendships/destroy.php"), 0);
}

TEST_F(Users, ANoticeListKeepsItsUsersOnReturn) {
  constexpr auto kSelected = "/friendships/get_selected_users.php";
  http().reply(kSelected, userList(2, 3).with("followers", 9));
  users::openNoticeUserList(app(), {UserId(2), UserId(3)});
  tapAndSettle("User 3");
  goBack();
  EXPECT_EQ(http().count(kSelected), 2);
  EXPECT_EQ(http().last(kSelected).field("users_id"), "2,3");
  EXPECT_EQ(app().userInfoData.follower, 9);
}

TEST_F(Users, RecommendedRowsStartFromTheirOwnStateAndCanAllBeFollowed) {
  // A record without a name is listed but left out of following all.
  http().reply(
      kRecommend,
      Json::object(
          {{"users", Json::array({user(2, {}), user(3, {}), user(4, {}).with("username", "")})}}));
  users().setFollowing(UserId(2), true);
  app().G.newAccount = true;
  const Group group = stage().newGroup();
  const auto list =
      group.attach<users::SetUser>(app(), group, users::SetUser::Options{.firstEdit = true});
  waitFor("User 3");
  EXPECT_EQ(http().last(kRecommend).field("first_call"), "1");
  EXPECT_EQ(count(kToggleOn), 1);
  EXPECT_TRUE(shows("ver3_accountEdit/allFollow.png"));
  tap("SelectAllOn");
  EXPECT_EQ(http().last(kCreate).field("uid"), "2,3");
  EXPECT_EQ(list->check().size(), 2u);
  // The tile shows its pushed picture while all are followed.
  EXPECT_TRUE(shows("ver3_accountEdit/checkIcon.png"));
  EXPECT_FALSE(shows("ver3_accountEdit/allFollow.png"));
  tap("SelectAllOff");
  EXPECT_EQ(count(kToggleOff), 3);  // the nameless row was never followed
  tap("User 3");
  EXPECT_EQ(http().last(kCreate).field("uid"), "3");
}

// An empty list says so in its own words; an own empty list of follows shows the recommended
// accounts in its place.
TEST_F(Users, AnEmptyTypedListSaysWhatIsMissing) {
  using Type = users::SetUser::Type;
  http().reply(kFollowing, userList(1, 0));
  http().reply(kRecommend, userList(1, 0));
  http().reply("/friendships/get_twitter_friends.php", userList(1, 0));
  const std::tuple<Type, int, const char*, double> kCases[] = {
      {Type::follow, 2, "UserInfoNotFound", 0},
      {Type::twitter, 2, "NoFriendUsers", 200},
      {Type::recommend, 2, "NoRecomendedAccount", 0},
      {Type::follow, 1, "NoRecomendedAccount", 0}};
  for (const auto& [type, target, text, raise] : kCases) {
    const Group group = stage().newGroup();
    group.attach<users::SetUser>(app(), group,
                                 users::SetUser::Options{.type = type, .target = UserId(target)});
    waitFor(text);
    EXPECT_NEAR(find(text).contentBounds().center().y, app().H / 2 - raise, 1);
    group.removeSelf();
  }
  EXPECT_EQ(http().last(kFollowing).field("target_uid"), "1");
  EXPECT_EQ(http().count(kRecommend), 2);
}

// A list of users to invite only marks whom to invite, follows nobody, and invites each marked
// user on its own; a reply kept in the documents folder lists its users as one that came.
TEST_F(Users, AnInviteListMarksUsersAndInvitesEachOne) {
  constexpr auto kInviteUsers = "/friendships/get_twitter_users.php";
  constexpr auto kInvite = "/share/invite_twitter.php";
  http().reply(kInviteUsers, Json::object({{"users", Json::array({user(2, {}), user(3, {})})}}));
  users().setFollowing(UserId(3), true);
  const Group group = stage().newGroup();
  const auto list = group.attach<users::SetUser>(
      app(), group, users::SetUser::Options{.type = users::SetUser::Type::invite_twitter});
  waitFor("User 3");
  EXPECT_EQ(count("checkedBockIcon.png"), 1);
  EXPECT_FALSE(shows(kToggleOff));
  const int follows = http().count(kCreate);
  tap("checkBoxIcon.png");
  EXPECT_EQ(count("checkedBockIcon.png"), 2);
  EXPECT_EQ(list->check(), (std::set<UserId>{UserId(2)}));
  EXPECT_EQ(http().count(kCreate), follows);
  list->invite();
  settle();
  ASSERT_EQ(http().count(kInvite), 1);
  EXPECT_EQ(http().last(kInvite).field("target_uid"), "2");
  EXPECT_EQ(http().last(kInvite).field("uid"), "1");
  EXPECT_TRUE(http().last(kInvite).has("country"));
  group.removeSelf();

  // An empty invite list says nothing; the kept reply then lists its users.
  http().reply("/friendships/get_facebook_users.php", userList(1, 0));
  const Group other = stage().newGroup();
  const auto kept = other.attach<users::SetUser>(
      app(), other, users::SetUser::Options{.type = users::SetUser::Type::invite_facebook});
  settle();
  EXPECT_EQ(http().count("/friendships/get_facebook_users.php"), 1);
  EXPECT_FALSE(shows("NoFriendUsers") || shows("UserInfoNotFound"));
  kept->fileReqest();
  EXPECT_FALSE(shows("User 4"));
  files().writeText("myfollower.json", userList(4, 4).dump());
  kept->fileReqest();
  EXPECT_TRUE(shows("User 4"));
}

TEST_F(Users, ThePickersBoxesCountAndSelectionAgreeAcrossPages) {
  const auto page = [](int first, int last) {
    return userList(first, last).with("user_num", 3).with("user_limit", 30);
  };
  http().replyOnce(kCandidates, page(2, 11).with("last_id", 11));
  http().reply(kCandidates, page(12, 13));
  const auto list = get<contracts::MemberPicker>().request(
      {.group = stage().newGroup(),
       .frame = app().screen(),
       .table = {{{.ID = UserId(2), .TF = true}, {.ID = UserId(13), .TF = true}}}});
  waitFor("User 2");
  EXPECT_FALSE(http().last(kCandidates).has("sid"));
  EXPECT_EQ(count("checkedBockIcon.png"), 1);
  EXPECT_EQ(app().G.groupMemberNum, 5);
  EXPECT_EQ(app().G.groupMemberLimit, 30);
  tap("User 2");
  tap("User 3");
  tap("User 4");
  pullToEnd();
  EXPECT_EQ(http().last(kCandidates).field("last_id"), "11");
  pullToEnd();
  EXPECT_TRUE(shows("User 13"));
  EXPECT_EQ(list->tab().chosen(), (Ids{UserId(13), UserId(3), UserId(4)}));
  EXPECT_EQ(list->tab().members.size(), 12u);
  EXPECT_EQ(list->tab().members[1].Name, "User 13");
  EXPECT_EQ(app().G.groupMemberNum, 6);
}

TEST_F(Users, VoicesAskForOneOlderPageAtATimeAndShowEachPostOnce) {
  http().stall(kVoices);
  http().replyOnce(kVoices, postList(9, 6).with("since_id", 6));
  users::openForUser(app(), users::kUserTimelinePage, UserId(2));
  settle();
  pullToEnd();
  ASSERT_EQ(http().count(kVoices), 2);
  EXPECT_EQ(http().last(kVoices).field("since_id"), "6");
  EXPECT_EQ(http().last(kVoices).order, Names({"token", "since_id", "uid", "target_uid"}));
  http().last(kVoices).reply(postList(6, 6));
  pullToEnd();
  EXPECT_EQ(count("Post 6"), 1);
  EXPECT_EQ(http().count(kVoices), 2);
}

TEST_F(Users, TheRowsMoveUpWhenARevoicedPostIsDeleted) {
  const Json revoice = Json::parse(R"({"mid": 3, "original_mid": 8, "user_name": "Revoiced"})");
  http().reply(kVoices, Json::object({{"tweets", Json::array({revoice})}}));
  visit(2);
  EXPECT_EQ(http().last(kVoices).field("count"), "4");
  EXPECT_FALSE(shows("AllFavorites"));
  get<timeline::TimelineCommentView>().dispatchEvent(
      {timeline::CardEvent::Name::deleted, PostRecord::read(revoice)});
  settle();
  EXPECT_FALSE(shows("Revoiced"));
  EXPECT_TRUE(shows("AllFavorites"));
}

TEST_F(Users, PicturesGoOnFromTheLastOneUntilAPageIsEmpty) {
  constexpr auto kPictures = "/timeline/get_pictures.php";
  http().replyOnce(kPictures, postList(9, 6));
  http().reply(kPictures, postList(0, 1));
  users::openForUser(app(), users::kPictureTimelinePage, UserId(2));
  settle();
  pullToEnd();
  EXPECT_EQ(http().count(kPictures), 2);
  EXPECT_EQ(http().last(kPictures).field("since_id"), "6");
  EXPECT_EQ(http().last(kPictures).order, Names({"token", "since_id", "uid", "target_uid"}));
}

// The request frame puts its own token first, and the forms of the profile cache have one too.
TEST_F(Users, TheProfileFormsCarryTheirOwnTokenAfterTheFrames) {
  visit(2);
  EXPECT_EQ(http().last(kShow).order,
            Names({"token", "token", "my_uid", "country", "language", "uid"}));
  tapAndSettle("pushOffBtn.png");
  EXPECT_EQ(http().last("/users/set_login_push.php").order,
            Names({"token", "token", "uid", "country", "language", "target_uid"}));
  auto& model = get<users::UserModels>().userPage;
  model.updateUserInfo({.username = "Ann", .profile = "a b"});
  EXPECT_EQ(http().last("/users/update_profile.php").order,
            Names({"token", "token", "uid", "language", "username", "profile"}));
}

TEST_F(Users, OnlyAFollowingOfNoughtOrOneShowsARelationButton) {
  const std::pair<Json, const char*> cases[] = {{Json(2), nullptr},
                                                {Json(-0.5), nullptr},
                                                {Json("x"), nullptr},
                                                {Json(1.7), "userpageFollowedBtn.png"},
                                                {Json("0"), "userpageFollowBtn.png"},
                                                {Json(true), "userpageFollowedBtn.png"}};
  int uid = 2;
  for (const auto& [following, button] : cases) {
    http().replyOnce(kShow, Json::object({{"profile", user(uid, following)}}));
    visit(uid++);
    for (const char* each : {"userpageFollowedBtn.png", "userpageFollowBtn.png"}) {
      EXPECT_EQ(shows(each), button && each == std::string_view(button)) << following.dump();
    }
  }
}

// The second user page shows whom its params name, keeps that user when it comes back, hands
// the user back, and leaves the cards playing when it comes in.
TEST_F(Users, ThePlainUserPageShowsTheUserOfItsParams) {
  std::vector<Json> below;
  std::vector<Json> above;
  scenes().add("below", [&] { return std::make_unique<Recorder>(app(), "below", below); });
  scenes().add("above", [&] { return std::make_unique<Recorder>(app(), "above", above); });
  open("below");
  int stops = 0;
  get<timeline::TimelineCommentView>().players.add(app().lifetime(), [&] { ++stops; });
  auto& scenes = get<core::SceneLibrary>();
  const auto openPlain = [&](int uid) {
    app().G.target_uid = {UserId(2)};
    scenes.gotoScene(users::kPlainUserPage, Json::object({{"target_uid", uid}}));
    wait(1500);
  };

  openPlain(4);
  EXPECT_EQ(http().last(kShow).field("uid"), "4");
  EXPECT_TRUE(shows("User 4"));
  EXPECT_EQ(app().G.nowPage, users::kPlainUserPage);
  EXPECT_EQ(scenes.sceneTable.back().page, users::kPlainUserPage);
  goBack();
  EXPECT_EQ(below.back()["set_uid"].intOr(), 4);
  EXPECT_EQ(below.back()["target_uid"].intOr(), 4);
  EXPECT_EQ(stack(), Ids{});

  // The cards play on as it comes in, and stop as it goes.
  const int stopsBefore = stops;
  openPlain(3);
  EXPECT_EQ(stops, stopsBefore);
  // First in the history, the page stays as it is under the pages above it, and a return to it
  // with its own params is for the same user.
  scenes.sceneTable.erase(scenes.sceneTable.begin(), std::prev(scenes.sceneTable.end()));
  scenes.gotoScene("above");
  wait(1500);
  EXPECT_EQ(stops, stopsBefore + 1);
  goBack();
  EXPECT_EQ(http().count(kShow), 3);
  EXPECT_EQ(http().last(kShow).field("uid"), "3");
  EXPECT_TRUE(shows("User 3"));
}

TEST_F(Users, AUsersEndedSpacesListInlineOnceTheyCome) {
  constexpr auto kPast = "/openspace/past_spaces.php";
  http().reply(kPast, Json::parse(R"({"spaces": [{"sid": 5, "title": "Old talk"}]})"));
  const Group listGroup = stage().newGroup();
  const Group list = users::createUserPastspace(app(), listGroup, UserId(7));
  EXPECT_FALSE(shows("Old talk"));
  settle();
  EXPECT_EQ(http().last(kPast).field("target_uid"), "7");
  EXPECT_FALSE(http().last(kPast).has("count"));
  EXPECT_TRUE(shows("Old talk"));
  EXPECT_EQ(find("pastSpace").contentBounds().y, 30);
  list.removeSelf();
  EXPECT_FALSE(shows("Old talk"));
}

}  // namespace
}  // namespace vx::test

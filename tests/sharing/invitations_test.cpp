#include <gtest/gtest.h>

#include "core/links.h"
#include "core/session.h"
#include "sharing/invite_page.h"
#include "sharing/invite_page_model.h"
#include "sharing/invite_page_view.h"
#include "sharing/share_model.h"
#include "sharing/twitter_account_follow_page.h"
#include "sharing/twitter_invite_page_view.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

using sharing::InvitePageModel;

constexpr char kTwitterUsers[] = "/friendships/get_twitter_users.php";
constexpr char kFacebookUsers[] = "/friendships/get_facebook_users.php";
constexpr char kInvite[] = "/share/invite_twitter.php";

Json friends(std::vector<int> uids, const Json& cursor) {
  std::vector<Json> users;
  for (const int uid : uids) {
    users.push_back(Json::object({{"uid", uid}, {"username", "F" + std::to_string(uid)}}));
  }
  return Json::object(
      {{"result", "success"}, {"users", Json::array(users)}, {"next_cursor", cursor}});
}

struct Invitations : AppTest {
  Invitations() { signIn(); }
  InvitePageModel& model() { return get<InvitePageModel>(); }
  std::vector<int> nowUsers() {
    std::vector<int> uids;
    for (const auto& user : model().twitterData.now_users) uids.push_back(int(user.uid.value));
    return uids;
  }
  void loadTwitter() {
    model().getTwitterUsers(lifetime(), counted);
    settle();
  }

  int runs = 0;
  Action counted = [this] { ++runs; };
};

TEST_F(Invitations, TwitterFriendsPageUntilTheCursorReadsZero) {
  http().replyOnce(kTwitterUsers, friends({1, 2}, 7));
  http().replyOnce(kTwitterUsers, friends({3}, "0"));
  loadTwitter();
  EXPECT_FALSE(http().last(kTwitterUsers).has("next_cursor"));
  EXPECT_EQ(nowUsers(), (std::vector<int>{1, 2}));
  loadTwitter();
  EXPECT_EQ(http().last(kTwitterUsers).field("next_cursor"), "7");
  EXPECT_EQ(nowUsers(), (std::vector<int>{3}));
  EXPECT_FALSE(model().twitterData.now_users.front().check);

  loadTwitter();  // past the end: nothing is asked and nobody is told
  EXPECT_EQ(http().count(kTwitterUsers), 2);
  EXPECT_EQ(runs, 2);

  // A list that is opened anew starts from the first page.
  model().restartTwitterUsers();
  http().replyOnce(kTwitterUsers, friends({1, 2}, 7));
  loadTwitter();
  EXPECT_FALSE(http().last(kTwitterUsers).has("next_cursor"));
  EXPECT_EQ(runs, 3);
}

TEST_F(Invitations, FacebookFriendsAreHeldOnceAndStartChosen) {
  http().reply(kFacebookUsers, friends({4, 5}, 0));
  for (int i = 0; i < 2; ++i) model().getFacebookUsers(lifetime(), counted);
  settle();
  ASSERT_EQ(model().facebookData.users.size(), 2u);
  EXPECT_TRUE(model().facebookData.users.front().check);
  EXPECT_EQ(runs, 2);
}

TEST_F(Invitations, SendNamesTheChosenFriendsAndHandsOnTheAnswer) {
  std::vector<std::string> heard;
  const auto listen = [&](const core::ServerReply* reply) {
    heard.push_back(reply ? reply->json["result"].textOr() : "nothing sent");
  };
  model().inviteMember.facebook[UserId(9)] = true;  // no request carries these
  model().inviteMember.twitter[UserId(3)] = false;
  model().send(lifetime(), listen);
  EXPECT_EQ(http().count(kInvite), 0);

  model().inviteMember.twitter[UserId(2)] = true;
  model().inviteMember.twitter[UserId(12)] = true;
  http().replyOnce(kInvite, Reply::failure("twitter not connected"));
  model().send(lifetime(), listen);
  settle();
  EXPECT_EQ(http().last(kInvite).field("target_uid"), "[2,12]");
  EXPECT_EQ(heard, (std::vector<std::string>{"nothing sent", "failure"}));
}

TEST_F(Invitations, TheNextUserInheritsNoFriendsOrChoices) {
  http().reply(kTwitterUsers, friends({1}, 0));
  loadTwitter();
  model().inviteMember.twitter[UserId(1)] = true;
  get<core::Session>().logout();
  EXPECT_TRUE(model().twitterData.now_users.empty());
  EXPECT_TRUE(model().inviteMember.twitter.empty());
  EXPECT_FALSE(model().stopReload);
}

struct InvitationPage : AppTest {
  InvitationPage() {
    signIn(Json::object({{"invite_code", "AB12CD34"}}));
    get<sharing::ShareModel>().setTemplates(
        Json::object({{"inviteCode", "Code @invite_code from @username"}}));
  }
  void openPage() {
    get<core::Links>().vxGotoScene("voxiro://open?page=invitePage");
    settle();
  }
};

TEST_F(InvitationPage, ShowsTheCodeAndBothBanners) {
  openPage();
  EXPECT_TRUE(shows("AB12CD34"));
  for (const char* path : {"/page/invite_page.php", "/page/invite_page_nocode_area.php"}) {
    SentRequest& banner = http().last(path);
    EXPECT_EQ(banner.field("uid"), app().userInfoData.id.text());
    EXPECT_TRUE(banner.has("token") && banner.has("language"));
  }
  tap("Images/Btn/lineInviteBtn.jpg");
  ASSERT_FALSE(device().openedUrls.empty());
  EXPECT_NE(device().openedUrls.back().find("/share/invite_line.php?uid="), std::string::npos);
}

// The LINE page gets the token as it is, unless a character of it could change the query.
TEST_F(InvitationPage, TheLinePageGetsTheIdAndThenTheToken) {
  const struct {
    const char* token;
    const char* query;
  } cases[] = {{"abc-12_3.x~y", "abc-12_3.x~y"}, {"a&uid=2 #", "a%26uid%3D2%20%23"}};
  for (const auto& c : cases) {
    app().userInfoData.token = c.token;
    get<InvitePageModel>().sendLine();
    EXPECT_EQ(device().openedUrls.back(),
              "http://server.test/share/invite_line.php?uid=1&token=" + std::string(c.query));
  }
}

TEST_F(InvitationPage, SharesTheCodeThroughTheEditor) {
  app().userInfoData.connectTwitter = true;
  openPage();
  tap("Images/Btn/twInviteBtn.jpg");
  settle();
  EXPECT_TRUE(shows(containing("Code AB12CD34 from")));
}

TEST_F(InvitationPage, AUserWithoutACodeSeesADash) {
  app().userInfoData.inviteCode.clear();
  openPage();
  EXPECT_TRUE(shows("ー"));
}

struct FollowPage : AppTest {
  FollowPage() {
    signIn();
    app().userInfoData.connectTwitter = true;
    open(sharing::kTwitterAccountFollowPage);
    settle();
  }
};

TEST_F(FollowPage, SaysFollowedOnlyWhenTheServerDid) {
  http().replyOnce("/friendships/follow_twitter_account.php",
                   Reply::failure("twitter not connected"));
  tap("Images/Btn/followTwitterAccountBtn.png");
  settle();
  EXPECT_TRUE(shows("invite_FollowFailed"));
  EXPECT_FALSE(shows("res_Followed"));
  wait(3000);
  http().replyOnce("/friendships/follow_twitter_account.php", Reply::success());
  tap("Images/Btn/followTwitterAccountBtn.png");
  settle();
  EXPECT_TRUE(shows("res_Followed"));
  back();
  settle();
  EXPECT_FALSE(shows("Images/Btn/followTwitterAccountBtn.png"));
}

struct FriendLists : Invitations {
  FriendLists() {
    app().userInfoData.connectTwitter = true;
    app().userInfoData.connectFacebook = true;
    http().reply(kTwitterUsers, friends({1, 2}, 0));
    http().reply(kFacebookUsers, friends({4}, 0));
  }
  sharing::InvitePageView& openOlderView() {
    view.reset();
    view.createPage(stage().sceneLayer().newGroup());
    settle();
    return view;
  }
  void openList(int header) {
    tap(nth(header, "Invitation"));
    settle();
  }

  sharing::InvitePageView view{app()};
};

TEST_F(FriendLists, TheOlderViewInvitesTheCheckedFriendsOnceTheServerAgrees) {
  openOlderView();
  openList(1);  // Twitter
  EXPECT_TRUE(view.showPostArea);
  EXPECT_TRUE(shows("F1") && shows("F2"));
  // Nobody is chosen yet, and the header's box does not say otherwise.
  EXPECT_EQ(count("Images/accountEdit/checkedBockIcon.png"), 0);
  tap("F1");
  tap("F1");
  EXPECT_FALSE(model().inviteMember.twitter.at(UserId(1)));
  view.allCheck(true, Sns::twitter);
  EXPECT_EQ(view.twCheckNum, 2);
  EXPECT_TRUE(shows("Images/accountEdit/checkedBockIcon.png"));
  tap("F2");
  EXPECT_EQ(view.twCheckNum, 1);

  http().replyOnce(kInvite, Reply::failure("twitter not connected"));
  view.inviteUsers();
  settle();
  EXPECT_TRUE(shows("invite_SendFailed"));
  EXPECT_FALSE(view.posted);
  wait(3000);
  http().replyOnce(kInvite, Reply::success());
  view.inviteUsers();
  settle();
  EXPECT_EQ(http().last(kInvite).field("target_uid"), "[1]");
  EXPECT_TRUE(shows("invite_Sent"));
  EXPECT_TRUE(shows("Images/background/blackBg.png"));
  wait(1000);  // each notice stays 1500 ms between fades of 100 ms, and then the next one comes
  EXPECT_FALSE(shows("invite_Sent"));
  EXPECT_TRUE(shows("invite_GotPresent"));
  wait(1800);
  EXPECT_FALSE(shows("invite_GotPresent"));
  wait(3000);
  view.inviteUsers();
  settle();
  EXPECT_TRUE(shows("invite_AlreadySent"));
  EXPECT_EQ(http().count(kInvite), 2);

  view.allCheck(false, Sns::twitter);
  EXPECT_FALSE(view.showPostArea);
}

TEST_F(FriendLists, OnlyFacebookChosenSendsNothingAndSaysNothing) {
  openOlderView();
  openList(0);
  EXPECT_TRUE(shows("F4"));
  tap("F4");
  tap("F4");
  view.inviteUsers();
  settle();
  EXPECT_EQ(http().count(kInvite), 0);
  EXPECT_FALSE(view.posted);
  EXPECT_FALSE(shows("invite_Sent"));
}

TEST_F(FriendLists, AFlowLeftUnconnectedTakesTheLoadingBoxAway) {
  app().userInfoData.connectTwitter = false;
  openOlderView();
  openList(1);
  EXPECT_TRUE(shows("loading"));
  webView().navigate("http://server.test/site/");  // the flow ends without a connection
  settle();
  EXPECT_FALSE(shows("loading"));
  EXPECT_EQ(http().count(kTwitterUsers), 0);

  // A flow closed with back says nothing, but the list's own back still works and takes the box.
  sharing::TwitterInvitePageView list(app());
  list.createPage();
  settle();
  back();  // the sign-in page
  settle();
  EXPECT_TRUE(shows("loading"));
  tap("back");
  settle();
  EXPECT_FALSE(shows("loading"));
}

TEST_F(FriendLists, AFriendsBadgeStandsOnItsIcon) {
  const Json badged =
      Json::object({{"uid", 1},
                    {"username", "F1"},
                    {"sub_icon", Json::object({{"image", "http://server.test/badge.png"}})}});
  http().reply(
      kTwitterUsers,
      Json::object({{"result", "success"}, {"users", Json::array({badged})}, {"next_cursor", 0}}));
  http().serve("/badge.png", png({24, 24}));
  sharing::TwitterInvitePageView list(app());
  list.createPage();
  settle();
  EXPECT_EQ(model().twitterData.now_users.front().sub_icon->image, "http://server.test/badge.png");
  EXPECT_TRUE(shows("badge.png"));
}

TEST_F(FriendLists, TheTwitterListSlidesOnAnExponentialCurve) {
  http().reply(kTwitterUsers, friends({1}, 0));
  sharing::TwitterInvitePageView list(app());
  list.createPage();
  // From one and a half screens to the right; half-way through its 250 ms it has nearly come.
  wait(125);
  const double left = find("twitter").contentBounds().center().x - W / 2;
  EXPECT_GT(left, 0);
  EXPECT_LT(left, 0.05 * 1.5 * W);
}

TEST_F(FriendLists, TheTwitterListPagesAndStartsAgainWhenReopened) {
  http().reply(kTwitterUsers, friends({1, 2}, 5));
  sharing::TwitterInvitePageView list(app());
  list.createPage();
  settle();
  EXPECT_TRUE(shows("F1"));
  EXPECT_EQ(http().count(kTwitterUsers), 1);
  back();
  settle();
  EXPECT_FALSE(shows("F1"));
  list.createPage();
  settle();
  EXPECT_FALSE(http().last(kTwitterUsers).has("next_cursor"));
  tap("F2");
  tap("Invitation");
  settle();
  EXPECT_EQ(http().last(kInvite).field("target_uid"), "[2]");
}

}  // namespace
}  // namespace vx::test

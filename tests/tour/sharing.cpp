#include "contracts/sharing.h"

#include "contracts/users.h"
#include "core/scene_library.h"
#include "platform/display/scroll_view.h"
#include "sharing/invite_page_view.h"
#include "sharing/social_connecting.h"
#include "sharing/social_library.h"
#include "sharing/space_share.h"
#include "sharing/twitter.h"
#include "sharing/twitter_invite_page_view.h"
#include "tour/tour.h"
#include "ui/page_view.h"

namespace vx::test {
namespace {

TEST_P(Tour, Sharing) {
  Phone& phone = newUser(say("はな", "Hana"));
  auto& sharing = phone.get<contracts::Sharing>();
  phone.tap("icon/timeline.png");
  wait(3000);  // a newcomer is greeted by a toast, which takes all touches
  sharing.firstCommentPopup();
  shot("share-first-post");
  phone.back();
  settle();

  phone.tap(nth(0, "timeline/shareicon.jpg"));
  shot("share-sheet");
  phone.tap("twitterConnectBtn.jpg");
  settle();
  shot("twitter-consent");
  phone.webView().click("allow=1");
  settle();
  phone.tap("shareText");
  shot("share-text");
  phone.type(std::string(60, 'w') + ' ' + std::string(60, 'w'));
  phone.back();
  settle();
  phone.tap("twitterSharePostBtn.jpg");
  shot("share-sheet-too-long");
  phone.back();
  settle();

  const ShareOptions playlist{.type = "playlist", .playlist_name = say("朝の歌", "Morning songs")};
  sharing.createMenu(playlist);
  shot("share-menu");
  phone.tap("Twitter");
  shot("share-editor-twitter");
  phone.tap("PostTweet");
  shot("share-done");
  phone.waitUntilGone("toast");

  sharing.createMenu(playlist);
  phone.tap("Facebook");
  phone.device().choose(0);
  settle();
  phone.type("");
  phone.tap("Post");
  shot("share-editor-facebook-empty");
  phone.back();

  phone.openLink("voxiro://open?page=advertisePage");
  shot("share-page", 1500);
}

TEST_P(Tour, UserLink) {
  Phone& phone = newUser(say("はな", "Hana"));
  const auto openLinkOf = [&](UserId uid, const char* name) {
    fromHome(phone);
    phone.get<contracts::Users>().openUserPage(uid);
    settle();
    phone.tap("avatar");
    phone.tap("UserUrl");
    shot(name, 1500);
    phone.back();
    settle();
  };
  openLinkOf(phone.app().userInfoData.id, "user-link-own");
  openLinkOf(UserId(2), "user-link-other");
}

TEST_P(Tour, Invitations) {
  Phone& phone = newUser(say("はな", "Hana"));
  phone.openLink("voxiro://open?page=invitePage");
  shot("invite-page", 1500);
  phone.tap("inviteCode");
  shot("invite-code-box");
  phone.tap(Point{W / 2, 1000});
  phone.tap("twInviteBtn.jpg");
  settle();
  phone.webView().click("allow=1");
  settle();
  shot("invite-code-tweet");
  phone.back();
  settle();
  phone.back();
  settle();

  phone.tap("leftMenuBtn.png");
  settle();
  phone.scrollTo("OfficialTweets");
  settle();
  phone.tap("OfficialTweets");
  shot("official-account", 1000);
  phone.tap("followTwitterAccountBtn.png");
  shot("official-account-followed", 300);
}

// The friend invite lists, which nothing in the app opens.
TEST_P(Tour, FriendInviteLists) {
  Phone& phone = newUser(say("はな", "Hana"));
  staged = true;
  const ui::Sheet sheet(phone.app(), {.motion = ui::Motion::none});
  const ui::PageView page = ui::newPageView(
      phone.app(), {.group = sheet.group(), .title = say("友だちを招待", "Invite friends")});
  const ScrollView scroll(page.content, {.frame = page.body});
  sharing::InvitePageView view(phone.app());
  view.createPage(scroll.content());
  shot("invite-lists", 1500);
  phone.tap(nth(1, "Invitation"));
  settle();
  phone.webView().click("allow=1");
  settle();
  phone.tap(nth(0, "Invitation"));
  phone.device().choose(0);
  settle();
  shot("invite-lists-open");
  view.allCheck(true, Sns::twitter);
  shot("invite-lists-checked");
  view.inviteUsers();
  shot("invite-lists-sent", 300);
  phone.wait(3500);  // both notices
  sheet.remove();
  settle();

  sharing::TwitterInvitePageView list(phone.app());
  list.createPage();
  shot("twitter-invite-list", 1500);
}

// The older share popup, which nothing in the app opens.
TEST_P(Tour, SpaceSharePopup) {
  Phone& phone = newUser(say("はな", "Hana"));
  staged = true;
  phone.get<sharing::SpaceShare>().createPopup(ShareOptions{.type = "openspace", .status = 1});
  shot("space-share-popup", 1000);
  phone.tap("shareMessage");
  phone.type(say("みんなで話そう！", "Come and talk with us!"));
  shot("space-share-text", 1000);
  phone.tap("Done");
  shot("space-share-message", 1000);
}

// Reached only from server-driven screens, which open it by name.
TEST_P(Tour, SocialConnecting) {
  Phone& phone = newUser(say("はな", "Hana"));
  fromHome(phone);
  phone.get<core::SceneLibrary>().gotoScene(sharing::kSocialConnecting,
                                            Json::object({{"name", "twitter"}}));
  shot("social-connecting", 1000);
}

// The older on-device Twitter client against the server's stand-in, which nothing in the app
// calls: a sign-in of its own under Twitter's title bar, and one that a tweet started.
struct OlderTwitterTour : Tour {
  OlderTwitterTour() : Tour({"--twitter-consumer", "appkey:appsecret"}) {}
};

TEST_P(OlderTwitterTour, OlderTwitterClient) {
  Phone& phone = newPhone();
  phone.configure([](Vxconfig& config) {
    config.consumer_key = "appkey";
    config.consumer_secret = "appsecret";
  });
  const Account account = newAccount(say("はな", "Hana"));
  phone.profile = account.profile;
  phone.storeSession(account.profile);
  phone.start();
  settle();
  staged = true;
  sharing::Twitter& twitter = phone.get<sharing::Twitter>();
  twitter.twitterLogin({.owner = phone.lifetime()});
  shot("older-twitter-sign-in", 1500);
  phone.tap("back_btn.png");
  settle();
  twitter.tweet({.owner = phone.lifetime()}, say("こんにちは", "Hello"));
  shot("older-twitter-from-a-tweet", 1500);
  phone.back();
  settle();
}

INSTANTIATE_TEST_SUITE_P(, OlderTwitterTour, testing::Values("ja", "en"),
                         [](const auto& info) { return std::string(info.param); });

// The server's own connection page, which no screen opens, and what it answers to the id of an
// account that is not the one signed in.
TEST_P(Tour, ConnectionPages) {
  Phone& phone = newUser(say("はな", "Hana"));
  const Account other = newAccount(say("そら", "Sora"));
  fromHome(phone);
  phone.get<sharing::SocialLibrary>().socialConnectPopup2(phone.lifetime(), "facebook", {});
  shot("connection-page", 1000);
  phone.webView().navigate(server().url() +
                           "/account/oauth/facebook?is_signup_check=0&uid=" + other.uid());
  shot("connection-page-not-yours", 1000);
}

}  // namespace
}  // namespace vx::test

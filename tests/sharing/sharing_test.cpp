#include "contracts/notifications.h"
#include "contracts/timeline.h"
#include "core/back_library.h"
#include "core/library.h"
#include "core/session.h"
#include "sharing/advertise_page.h"
#include "sharing/facebook_maneger.h"
#include "sharing/share_model.h"
#include "sharing/share_page_view.h"
#include "sharing/twitter_maneger.h"
#include "sharing/vx_text_field.h"
#include "support/test_app.h"
#include "ui/resource_maneger.h"

namespace vx::test {
namespace {

using sharing::ShareModel;

constexpr char kPost[] = "/share/post.php";
constexpr char kSite[] = "http://server.test/site/";

std::string kana(int count) {
  std::string text;
  while (count-- > 0) text += "あ";
  return text;
}

struct Sharing : AppTest {
  Sharing() {
    signIn();
    model().setTemplates(Json::object({{"my_timeline_comment", "Hear @comment_url @tag"},
                                       {"inviteShare", "Join @username"},
                                       {"first_login", "First!"}}));
  }

  ShareModel& model() { return get<ShareModel>(); }
  bool& twitter() { return app().userInfoData.connectTwitter; }
  bool holds() {
    return get<contracts::Notifications>().stop ||
           get<contracts::Timeline>().scrollControllerPause || get<core::BackLibrary>().check() > 0;
  }
  void openSheet(ShareOptions options) {
    options.action = counted;
    get<contracts::Sharing>().createPopup(lifetime(), options);
    settle();
  }
  void editText(const std::string& text) {
    tap("shareText");
    settle();
    type(text);
  }
  void visit(const std::vector<std::string>& addresses) {
    settle();
    for (const std::string& address : addresses) webView().navigate(address);
    settle();
  }

  int runs = 0;
  Action counted = [this] { ++runs; };
};

TEST_F(Sharing, TemplatesAreFilledInOrder) {
  model().setTemplates(Json::object({{"a", "@space_name @space_url @tag"},
                                     {"b", "@space_name/@username/@invite_code"},
                                     {"broken", Json::array()}}));
  EXPECT_EQ(model().createDefaultCommet({.type = "a", .tag = {"x", "y"}, .space_name = "A"}),
            "A   #x #y");
  EXPECT_EQ(model().createDefaultCommet({.type = "b", .space_name = "%1@username"}),
            "%1Tester/Tester/");
  EXPECT_FALSE(model().createDefaultCommet({.type = "broken"}));

  get<core::Session>().logout();
  EXPECT_EQ(model().createDefaultCommet({.type = "a"}),
            "It's lively again today! http://server.test/info / Enjoy voice posts on Voxiro!");
}

TEST_F(Sharing, ARefusalIsNeverReportedAsSuccess) {
  twitter() = true;
  const struct {
    const char* path;
    Action send;
    const char* success;
    const char* failure;
  } cases[] = {
      {kPost, [&] { model().post({.type = "popup", .twitter = true, .endAction = counted}); },
       "res_Shared", "FailedToShare"},
      {"/share/invite_facebook.php", [&] { model().invite(Sns::facebook, counted); }, "res_Shared",
       "FailedToShare"},
      {"/account/disconnect_sns.php", [&] { model().unconnect(lifetime(), Sns::twitter, counted); },
       "CooperationOfSNSWasCanceled", "FailedToDisconnectSns"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.path);
    runs = 0;
    for (const bool accepted : {false, true}) {
      EXPECT_TRUE(twitter());
      each.send();
      http().last(each.path).reply(accepted ? Reply::success() : Reply::failure());
      wait(300);
      EXPECT_TRUE(shows(accepted ? each.success : each.failure));
      EXPECT_FALSE(shows(accepted ? each.failure : each.success));
      EXPECT_EQ(runs, accepted);
      wait(2000);
    }
  }
  EXPECT_FALSE(twitter());
}

TEST_F(Sharing, NoValueCanChangeTheLineQuery) {
  model().post({.type = "a&uid=2", .status = "1#x %", .comment = "b c", .line = true});
  model().createMenu({.type = "my_timeline_comment", .status = 7});
  tap("LINE");
  const std::string page = "http://server.test/share/line_share.php?type=";
  EXPECT_EQ(
      device().openedUrls,
      (std::vector{page + "a%26uid%3D2&uid=1&token=test-token&status=1%23x%20%25&message=b+c",
                   page + "my_timeline_comment&uid=1&token=test-token&status=7&message=Hear++"}));
}

TEST_F(Sharing, ALineShareEndsOnlyWhenTheBrowserOpened) {
  for (const bool opens : {false, true}) {
    device().opensUrls = opens;
    model().post({.type = "present", .line = true, .endAction = counted});
    wait(400);
    EXPECT_EQ(runs, opens);
    EXPECT_EQ(shows("NoBrowser"), !opens);
    wait(2000);
  }
}

TEST_F(Sharing, EachNetworksOwnShareConnectsFirstAndSendsTheServersType) {
  get<sharing::TwitterManeger>().post({.type = "popup"});
  get<sharing::TwitterManeger>().share("another_openspace_comment", "7", "Hi");
  visit({std::string(kSite) + "?oauth_token=a&oauth_token_secret=b"});
  tap("PostTweet");
  EXPECT_EQ(http().last(kPost).fields, (Fields{{"token", "test-token"},
                                               {"uid", "1"},
                                               {"type", "openspaceComment"},
                                               {"postTwitter", "1"},
                                               {"status", "7"},
                                               {"message", "Hi"}}));

  http().reply("/account/post_facebook_info.php", Reply::success());
  get<sharing::FacebookManeger>().share("timelineComment", "8");
  device().choose(0);
  waitFor("Let your voice be heard on Voxiro");
  type("Edited");
  tap("Post");
  EXPECT_EQ(http().last(kPost).field("postFacebook"), "1");
  EXPECT_EQ(http().last(kPost).field("message"), "Edited");

  get<sharing::TwitterManeger>().share("playlist", "9", "Not for this editor");
  waitFor("Not for this editor");
  tap("PostTweet");
  EXPECT_EQ(http().count(kPost), 2);
  EXPECT_FALSE(holds());
}

TEST_F(Sharing, OnlyBothValuesOfOnePageConnectTwitter) {
  const std::string token = "https://api.test/?oauth_token=abc";
  const std::string secret = "https://api.test/?oauth_token_secret=def";
  // In this order: what an earlier page carried never counts for a later one, so connecting,
  // disconnecting and then denying leaves the account disconnected.
  const std::pair<std::vector<std::string>, bool> cases[] = {
      {{kSite}, false},
      {{token, kSite}, false},
      {{"https://api.test/?oauth_token=&oauth_token_secret=", "https://twitter.com/"}, false},
      {{secret, "http://server.test/info"}, false},
      {{kSite}, false},
      {{token, secret, kSite}, true},
      {{kSite}, false}};
  for (const auto& [addresses, connects] : cases) {
    twitter() = false;
    runs = 0;
    model().connect(lifetime(), Sns::twitter, counted);
    settle();
    EXPECT_EQ(webView().url, "http://server.test/twitter/getToken.php?uid=1");
    visit(addresses);
    EXPECT_EQ(twitter(), connects) << testing::PrintToString(addresses);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(holds());
  }
}

TEST_F(Sharing, NothingGoesOnWithoutTheTwitterAccount) {
  constexpr char kFollow[] = "/friendships/follow_twitter_account.php";
  model().sharePopup({.sns = Sns::twitter}, "text");
  visit({kSite});
  EXPECT_FALSE(shows("PostTweet"));
  // The follow waits for the account: a page that ends without it, or that the user backs out
  // of, sends nothing.
  auto& manager = get<sharing::TwitterManeger>();
  manager.follow(lifetime(), counted);
  visit({kSite});
  manager.follow(lifetime(), counted);
  settle();
  back();
  settle();
  EXPECT_EQ(http().count(kFollow), 0);
  EXPECT_EQ(runs, 0);
  manager.follow(lifetime(), counted);
  visit({std::string(kSite) + "?oauth_token=a&oauth_token_secret=b"});
  EXPECT_EQ(http().last(kFollow).fields, (Fields{{"uid", "1"}, {"token", "test-token"}}));
  http().last(kFollow).reply(Reply::success());
  EXPECT_EQ(runs, 1);

  twitter() = false;
  runs = 0;
  model().connect(lifetime(), Sns::twitter, counted);
  settle();
  back();
  settle();
  EXPECT_FALSE(views().openWebView());
  EXPECT_EQ(runs, 0);
}

TEST_F(Sharing, FacebookIsConnectedOnlyWhenUserAndServerAgree) {
  constexpr char kInfo[] = "/account/post_facebook_info.php";
  model().connect(lifetime(), Sns::facebook, counted);
  device().choose(1);
  settle();
  EXPECT_EQ(http().count(kInfo), 0);

  for (const bool accepted : {false, true}) {
    model().connect(lifetime(), Sns::facebook, counted);
    device().choose(0);
    settle();
    EXPECT_EQ(http().last(kInfo).field("access_token"), "A");
    http().last(kInfo).reply(accepted ? Reply::success() : Reply::failure());
    EXPECT_EQ(model().connectCheck(Sns::facebook), accepted);
    EXPECT_EQ(runs, accepted);
  }

  for (const int button : {1, 0}) {
    model().apprequest();
    device().choose(0);
    // The request goes in the user's language.
    EXPECT_TRUE(device().alerts.back().message.starts_with("Come and play with me on Voxiro!"));
    device().choose(button);
  }
  EXPECT_EQ(http().count("/share/invite_log.php"), 1);
}

TEST_F(Sharing, TheEditorPostsOnlyATextThatFits) {
  twitter() = true;
  model().createMenu({.status = 7, .tag = {"x"}, .comment_url = "U"});
  tap("Twitter");
  waitFor("Hear U  #x");
  EXPECT_TRUE(shows("10/118"));
  type("");
  tap("PostTweet");
  EXPECT_TRUE(shows("PleaseInputYourPost"));
  type(kana(119));
  tap("PostTweet");
  EXPECT_TRUE(shows("TextVoice_OverCharacters2"));
  EXPECT_EQ(http().count(kPost), 0);

  type(kana(118));
  tap("PostTweet");
  EXPECT_EQ(http().last(kPost).fields, (Fields{{"token", "test-token"},
                                               {"uid", "1"},
                                               {"language", "en"},
                                               {"type", "my_timeline_comment"},
                                               {"postTwitter", "1"},
                                               {"status", "7"},
                                               {"sub_status", "7"},
                                               {"message", kana(118)}}));
  EXPECT_FALSE(holds());
}

TEST_F(Sharing, AQuickCloseLeavesNoBoxAndSparesTheNextOpening) {
  auto& editor = get<sharing::VxTextField>();
  editor.share({.defaultText = "first"});
  wait(50);
  back();
  wait(150);
  EXPECT_FALSE(shows("first"));

  std::string posted;
  editor.share({.image = Sns::facebook, .postAction = [&](const auto& text) { posted = text; }});
  settle();
  tap("Post");
  EXPECT_EQ(posted, "Let your voice be heard on Voxiro");
}

TEST_F(Sharing, TheSheetRefusesALongTextAndRunsItsActionOnce) {
  twitter() = true;
  http().reply("/messagetag/get_trend_tags.php", R"({"result":"success","tags":[{"tag":"rain"}]})");
  openSheet({.status = 7, .tag = {"a", "b"}, .comment_url = "U"});
  editText("");
  // Done is the bar's picture button.
  EXPECT_TRUE(shows("icon/nextBtn.png"));
  tap("Done");
  settle();
  EXPECT_TRUE(shows("Hear U #a #b"));

  editText(kana(119));
  tap("Done");
  EXPECT_TRUE(shows("NumberOfCharactersIsOver"));
  back();
  settle();
  tap("twitterSharePostBtn.jpg");
  EXPECT_TRUE(shows("NumberOfCharactersIsOver"));
  // Nothing is sent, and the caller hears nothing while the sheet stays up.
  EXPECT_EQ(http().count(kPost), 0);
  EXPECT_EQ(runs, 0);
  tap("linePostBtn.jpg");
  EXPECT_TRUE(device().openedUrls.at(0).ends_with("&message=" + core::url_encode(kana(119))));
  EXPECT_TRUE(shows("shareSheet"));

  editText(kana(110));
  tap("#rain");
  tap("hashTagBtn.png");
  EXPECT_TRUE(shows("118/118"));
  tap("Done");
  settle();
  tap("twitterSharePostBtn.jpg");
  settle();
  EXPECT_EQ(http().last(kPost).field("message"), kana(110) + " #rain #");
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(holds());
}

TEST_F(Sharing, EveryCloseOfTheSheetReleasesWhatItHeld) {
  const Action closes[] = {[&] { back(); }, [&] { tap("close"); }, [&] { openSheet({}); },
                           [&] {
                             editText("left open");
                             openSheet({});
                           }};
  for (const Action& close : closes) {
    runs = 0;
    openSheet({.type = "harbest", .sns = Sns::twitter, .moved = -1});
    EXPECT_TRUE(holds());
    EXPECT_FALSE(shows("linePostBtn.jpg"));
    close();
    settle();
    EXPECT_FALSE(holds());
    EXPECT_FALSE(shows("shareSheet"));
    EXPECT_EQ(runs, 1);
  }
}

TEST_F(Sharing, TheBodyOffersTheNetworksThatItWasAskedFor) {
  openSheet({.type = "openspace", .sns = Sns::line});
  EXPECT_TRUE(shows("Announce your space") && shows("linePostBtn.jpg"));
  EXPECT_FALSE(shows("twitterConnectBtn.jpg") || shows("twitterSharePostBtn.jpg"));
  back();
  settle();

  const Group group = stage().newGroup();
  auto view = group.attach<sharing::SharePageView>(
      app(), sharing::SharePageOptions{.type = "openspace", .status = "4"});
  view->createShare(group);
  EXPECT_TRUE(shows("Introduce yourself") && shows("twitterConnectBtn.jpg"));
  view->fakeTextReload("Come in");
  EXPECT_TRUE(shows("Come in"));

  // Neither network is connected, so the LINE area stands 30 above where it began.
  const auto lineY = [this] { return find("linePostBtn.jpg").contentBounds().y; };
  const double y = lineY();
  view->hiddenRecBtn();
  EXPECT_DOUBLE_EQ(lineY(), y - 140);
  view->showRecBtn();
  twitter() = true;
  view->checkConnect();
  EXPECT_DOUBLE_EQ(lineY(), y - 30 + 110);

  view->commentTmpText = "Come in";
  tap("linePostBtn.jpg");
  EXPECT_TRUE(
      device().openedUrls.at(0).ends_with("&status=4&message=" + core::url_encode("Come in")));
}

TEST_F(Sharing, ThePageTellsWhatASharedPresentBrought) {
  const Group group = stage().newGroup();
  auto view = group.attach<sharing::SharePageView>(app(), sharing::SharePageOptions{});
  view->insentiveUsers();
  wait(150);
  EXPECT_TRUE(shows("Posted"));
  wait(1800);
  EXPECT_TRUE(shows("invite_GotPresent"));
  wait(1900);
  EXPECT_FALSE(shows("invite_GotPresent"));
  view->insentiveUsers();
  wait(150);
  EXPECT_TRUE(view->posted && shows("invite_AlreadySent"));
}

TEST_F(Sharing, TheFirstPostPopupConnectsAndThenTweetsATextThatFits) {
  get<contracts::Sharing>().firstCommentPopup();
  tap("twitterConnectBtnOnPopup.jpg");
  visit({kSite});
  EXPECT_TRUE(shows("First!"));

  tap("twitterConnectBtnOnPopup.jpg");
  visit({std::string(kSite) + "?oauth_token=a&oauth_token_secret=b"});
  type(kana(119));
  tap("twitterShareBtn.jpg");
  type("Edited");
  tap("twitterShareBtn.jpg");
  EXPECT_EQ(http().count(kPost), 1);
  EXPECT_EQ(http().last(kPost).field("message"), "Edited");
  EXPECT_FALSE(holds());
}

TEST_F(Sharing, ThePageSendsTheTextThatItShows) {
  twitter() = true;
  http().reply("/page/share_page.php", "not JSON");
  http().reply(kPost, Reply::success());
  http().reply("/share/ended.php", Reply::failure("already geted"));
  open(sharing::kAdvertisePage);
  editText(kana(119));
  back();
  settle();
  tap("twitterSharePostBtn.jpg");
  EXPECT_EQ(http().last(kPost).field("message"), "Join Tester");
  waitFor("res_Shared");
  EXPECT_FALSE(shows("AlreadyGet"));
  waitFor("AlreadyGet");
  waitUntilGone("toast");

  editText("Mine");
  tap("Done");
  settle();
  tap("linePostBtn.jpg");
  EXPECT_TRUE(device().openedUrls.at(0).ends_with("&message=Mine"));
}

TEST_F(Sharing, APrefetchedBannerServesThePageUntilAnotherPageIsFetched) {
  constexpr char kBanner[] = "/page/share_page.php";
  const auto banner = R"({"result":"success","src":[{"type":"text","text":"Gift","x":20,"y":20}]})";
  http().reply(kBanner, banner);
  auto& sharing = get<contracts::Sharing>();
  sharing.getSharePageData("inviteShare");
  settle();
  const int fetched = http().count(kBanner);
  open(sharing::kAdvertisePage);
  waitFor("Gift");
  EXPECT_EQ(http().count(kBanner), fetched);
  back();
  settle();

  // Registering fetches another page's banner, so the share page asks again.
  sharing.getSharePageData("firsrEditNotice");
  EXPECT_EQ(http().last(kBanner).field("page"), "firsrEditNotice");
  settle();
  open(sharing::kAdvertisePage);
  waitFor("Gift");
  EXPECT_EQ(http().count(kBanner), fetched + 2);
  EXPECT_EQ(http().last(kBanner).field("page"), "inviteShare");
}

TEST_F(Sharing, AServersLayoutFollowsTheOfficialAccountOnceTwitterIsConnected) {
  constexpr char kFollow[] = "/friendships/follow_twitter_account.php";
  const auto layout = R"([{"type":"text","text":"Follow us","x":0,"y":300,"width":400,
      "height":80,"action":{"type":"tw_follow"}}])";
  for (const bool connects : {false, true}) {
    get<ui::ResourceManeger>().popup(layout);
    tap("Follow us");
    visit({connects ? std::string(kSite) + "?oauth_token=a&oauth_token_secret=b" : kSite});
    EXPECT_EQ(http().count(kFollow), connects ? 1 : 0);
  }
  http().last(kFollow).reply(Reply::success());
  waitFor("res_Followed");
}

TEST(TextSplitter, AnEndingSeparatorAddsNoEmptyField) {
  using Split = std::optional<std::vector<std::string>>;
  const std::pair<const char*, Split> kCases[] = {
      {"2014-05-06-12-30-00", Split{{"2014", "05", "06", "12", "30", "00"}}},
      {"a--b", Split{{"a", "", "b"}}},
      {"-a", Split{{"", "a"}}},
      {"a-", Split{{"a"}}},
      {"-", Split{{""}}},
      {"a\\-b", Split{{"a\\", "b"}}},
      {"", std::nullopt}};
  for (const auto& [text, fields] : kCases) EXPECT_EQ(sharing::split(text, "-"), fields) << text;
  EXPECT_EQ(sharing::split("a-b", ""), std::nullopt);
}

TEST_F(Sharing, EachNetworksPostsGoUnderTheirServerTypes) {
  twitter() = true;
  app().userInfoData.connectFacebook = true;
  auto& twitterShares = get<sharing::TwitterManeger>();
  auto& facebookShares = get<sharing::FacebookManeger>();
  for (sharing::NetworkShares* network :
       std::initializer_list<sharing::NetworkShares*>{&twitterShares, &facebookShares}) {
    network->openspacePost("1", "a");
    network->openspaceCommentPost("2", "b");
    network->timelineCommentPost("3", "c");
    network->registerPost("d");
    network->postInPopup("e", "4", "5");
    network->presentPopup("f", "6", "7");
  }
  const auto sent = http().sent(kPost);
  ASSERT_EQ(sent.size(), 12U);
  const Fields kExpected[] = {
      {{"type", "openspace"}, {"status", "1"}, {"message", "a"}},
      {{"type", "openspaceComment"}, {"status", "2"}, {"message", "b"}},
      {{"type", "timelineComment"}, {"status", "3"}, {"message", "c"}},
      {{"type", "register"}, {"message", "d"}},
      {{"type", "popup"}, {"status", "4"}, {"sub_status", "5"}, {"message", "e"}},
      {{"type", "present"}, {"status", "6"}, {"sub_status", "7"}, {"message", "f"}}};
  for (std::size_t i = 0; i < sent.size(); ++i) {
    Fields fields = sent[i]->fields;
    // Twitter's goes without the language.
    EXPECT_EQ(fields.erase("language"), i < 6 ? 0U : 1U) << i;
    EXPECT_EQ(fields.erase(i < 6 ? "postTwitter" : "postFacebook"), 1U) << i;
    fields.erase("token");
    fields.erase("uid");
    EXPECT_EQ(fields, kExpected[i % 6]) << i;
  }
}

TEST_F(Sharing, AFacebookLogOutForgetsTheLogInAndAMessageLogInPostsNothing) {
  auto& facebook = get<sharing::FacebookManeger>();
  files().writeText("facebook.txt", "old token");
  facebook.facebookLogOut();
  EXPECT_FALSE(files().readText("facebook.txt"));

  facebook.facebookPostMsg("Hello");
  device().choose(0);
  settle();
  EXPECT_EQ(http().count("/account/post_facebook_info.php"), 0);
  EXPECT_FALSE(facebook.checkLogin());

  facebook.login(lifetime(), counted);
  device().choose(0);
  settle();
  http().last("/account/post_facebook_info.php").reply(Reply::success());
  EXPECT_TRUE(facebook.loginCheck());
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace vx::test

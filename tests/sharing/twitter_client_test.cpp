#include <gtest/gtest.h>

#include "sharing/twitter.h"
#include "support/test_app.h"
#include "ui/palette.h"

namespace vx::test {
namespace {

using sharing::Twitter;
using sharing::TwitterDelegate;

constexpr char kApi[] = "http://server.test/twitter-api";
constexpr char kCallback[] = "http://server.test/twitter-api/callback";

struct OlderTwitterClient : AppTest {
  OlderTwitterClient() {
    configure([](Vxconfig& config) {
      config.consumer_key = "consumerkey";
      config.consumer_secret = "consumersecret";
    });
    signIn();
  }

  Twitter& twitter() { return get<Twitter>(); }
  TwitterDelegate delegate() {
    const auto note = [this](const char* what) { return [this, what] { heard.push_back(what); }; };
    return {.owner = lifetime(),
            .twitterLogin = note("login"),
            .twitterCancel = note("cancel"),
            .twitterFailed = note("failed"),
            .twitterSuccess = note("success"),
            .twitterLogout = note("logout")};
  }
  // Up to the service's page, with the request token "rt".
  void startAuthorising() {
    twitter().twitterLogin(delegate());
    SentRequest& ask = http().last(std::string(kApi) + "/oauth/request_token");
    EXPECT_NE(ask.headers["Authorization"].find("oauth_callback=\"http%3A%2F%2Fserver.test%2F"
                                                "twitter-api%2Fcallback\""),
              std::string::npos);
    ask.reply("oauth_token=rt&oauth_token_secret=rs&oauth_callback_confirmed=true");
    settle();
    EXPECT_EQ(webView().url, std::string(kApi) + "/oauth/authorize?oauth_token=rt");
  }

  std::vector<std::string> heard;
};

TEST_F(OlderTwitterClient, AuthorisesStoresTheTokenAndReportsTheAccount) {
  startAuthorising();
  webView().navigate(std::string(kCallback) + "?oauth_token=rt&oauth_verifier=ver");
  SentRequest& access = http().last(std::string(kApi) + "/oauth/access_token");
  const std::string& header = access.headers["Authorization"];
  EXPECT_NE(header.find("oauth_token=\"rt\""), std::string::npos);
  EXPECT_NE(header.find("oauth_verifier=\"ver\""), std::string::npos);
  access.reply("oauth_token=at&oauth_token_secret=as&user_id=42&screen_name=ann");

  SentRequest& report = http().last("/account/post_twitter_info.php");
  expectFieldOrder(report,
                   {"token", "uid", "language", "tw_token", "tw_secret", "tw_id", "tw_name"});
  EXPECT_EQ(report.field("tw_token"), "at");
  EXPECT_EQ(report.field("tw_secret"), "as");
  EXPECT_EQ(report.field("tw_name"), "ann");
  EXPECT_EQ(heard, std::vector<std::string>{"login"});
  EXPECT_FALSE(views().openWebView());

  restart();
  signIn();
  EXPECT_TRUE(twitter().readAccessToken());
  EXPECT_EQ(twitter().accessToken(), "at");
  EXPECT_EQ(twitter().accessTokenSecret(), "as");
  const int before = http().count();
  twitter().twitterLogin(delegate());
  EXPECT_EQ(http().count(), before);
  EXPECT_EQ(heard, std::vector<std::string>{"login"});
}

// A sign-in of its own stands under Twitter's title bar, which leads back; one that a tweet
// started fills the screen below the status bar.
TEST_F(OlderTwitterClient, OnlyASignInOfItsOwnHasTheTitleBar) {
  twitter().tweet(delegate(), "hello");
  http()
      .last(std::string(kApi) + "/oauth/request_token")
      .reply("oauth_token=rt&oauth_token_secret=rs");
  settle();
  EXPECT_EQ(webView().object.contentBounds().y, SH);
  EXPECT_FALSE(shows("socialSetting/twTitleBar.png"));
  EXPECT_FALSE(shows("back_btn.png"));
  back();
  settle();
  EXPECT_FALSE(views().openWebView());

  startAuthorising();
  EXPECT_EQ(webView().object.contentBounds().y, ui::kTitleBarHeight);
  EXPECT_TRUE(shows("socialSetting/twTitleBar.png"));
  tap("back_btn.png");
  settle();
  EXPECT_FALSE(views().openWebView());
  EXPECT_FALSE(shows("socialSetting/twTitleBar.png"));
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(http().count(std::string(kApi) + "/1.1/statuses/update.json"), 0);
}

TEST_F(OlderTwitterClient, OnlyTheCallbackItselfWithThisTokenEndsTheAuthorisation) {
  startAuthorising();
  const std::string elsewhere =
      "http://other.test/page?next=" + std::string(kCallback) + "?oauth_token=rt&oauth_verifier=v";
  webView().navigate(elsewhere);
  EXPECT_EQ(webView().url, elsewhere);
  EXPECT_EQ(http().count(std::string(kApi) + "/oauth/access_token"), 0);

  webView().navigate(std::string(kCallback) + "?oauth_token=stolen&oauth_verifier=v");
  EXPECT_EQ(http().count(std::string(kApi) + "/oauth/access_token"), 0);
  EXPECT_EQ(heard, std::vector<std::string>{"failed"});
}

TEST_F(OlderTwitterClient, ReportsEveryWayItCanEndBadly) {
  startAuthorising();
  webView().navigate(std::string(kCallback) + "?denied=rt");
  EXPECT_EQ(heard, std::vector<std::string>{"cancel"});

  startAuthorising();
  webView().navigate(std::string(kCallback) + "?oauth_token=rt&oauth_verifier=ver");
  http().last(std::string(kApi) + "/oauth/access_token").reply("oauth_token=at&user_id=42");
  EXPECT_EQ(heard, (std::vector<std::string>{"cancel", "failed"}));
  EXPECT_EQ(http().count("/account/post_twitter_info.php"), 0);
  EXPECT_FALSE(twitter().readAccessToken());

  twitter().twitterLogin(delegate());
  http().last(std::string(kApi) + "/oauth/request_token").reply(Reply::httpError(401));
  EXPECT_EQ(heard.back(), "failed");
  EXPECT_FALSE(views().openWebView());
}

TEST_F(OlderTwitterClient, WithoutCredentialsNothingIsAsked) {
  configure([](Vxconfig& config) { config.consumer_secret.clear(); });
  signIn();
  twitter().tweet(delegate(), "hello");
  EXPECT_EQ(heard, std::vector<std::string>{"failed"});
  EXPECT_EQ(http().count(), 0);
}

TEST_F(OlderTwitterClient, TweetsWithTheStoredTokenAndTellsARefusal) {
  twitter().writeAccessToken("at", "as");
  twitter().tweet(delegate(), "Hello & welcome");
  SentRequest& update = http().last(std::string(kApi) + "/1.1/statuses/update.json");
  EXPECT_EQ(update.body, "status=Hello%20%26%20welcome");
  EXPECT_NE(update.headers["Authorization"].find("oauth_token=\"at\""), std::string::npos);
  update.reply(R"({"id_str":"1","text":"Hello & welcome"})");
  EXPECT_EQ(heard, std::vector<std::string>{"success"});

  twitter().tweet(delegate(), "again");
  http().last(std::string(kApi) + "/1.1/statuses/update.json").reply(Reply::httpError(403));
  EXPECT_EQ(heard, (std::vector<std::string>{"success", "failed"}));
}

TEST_F(OlderTwitterClient, ReadsTheOlderTokenFileAndForgetsAllAtLogout) {
  const struct {
    const char* file;
    bool found;
    const char* token;
    const char* secret;
  } cases[] = {{"tok,sec", true, "tok", "sec"}, {"tok", true, "tok", ""}, {"", false, "", ""}};
  for (const auto& c : cases) {
    app().files().writeText("twitter.txt", c.file);
    EXPECT_EQ(twitter().readAccessToken(), c.found) << c.file;
    if (c.found) {
      EXPECT_EQ(twitter().accessToken(), c.token);
      EXPECT_EQ(twitter().accessTokenSecret(), c.secret);
    }
  }
  twitter().writeAccessToken("at", "as");
  twitter().twitterLogout(delegate());
  EXPECT_FALSE(twitter().readAccessToken());
  EXPECT_FALSE(app().files().checkDocument("twitter.txt"));
  EXPECT_EQ(heard, std::vector<std::string>{"logout"});
}

}  // namespace
}  // namespace vx::test

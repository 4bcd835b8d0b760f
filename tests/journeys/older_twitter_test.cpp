#include "sharing/social_library.h"
#include "sharing/twitter.h"
#include "support/journey.h"

namespace vx::test {
namespace {

// The older client against the server's stand-in, which checks every signature it receives.
struct OlderTwitter : JourneyTest {
  OlderTwitter() : JourneyTest({.serverOptions = {"--twitter-consumer", "appkey:appsecret"}}) {}

  Phone& phone(const char* secret) {
    Phone& phone = newPhone();
    phone.configure([secret](Vxconfig& config) {
      config.consumer_key = "appkey";
      config.consumer_secret = secret;
    });
    const Account account = newAccount("Ann");
    phone.profile = account.profile;
    phone.storeSession(account.profile);
    phone.start();
    settle();
    return phone;
  }
  sharing::TwitterDelegate delegate(Phone& phone) {
    const auto note = [this](const char* what) { return [this, what] { heard.push_back(what); }; };
    return {.owner = phone.lifetime(),
            .twitterLogin = note("login"),
            .twitterCancel = note("cancel"),
            .twitterFailed = note("failed"),
            .twitterSuccess = note("success")};
  }

  std::vector<std::string> heard;
};

TEST_F(OlderTwitter, AuthorisesAgainstTheStandInAndTweets) {
  Phone& ann = phone("appsecret");
  sharing::Twitter& twitter = ann.get<sharing::Twitter>();
  twitter.tweet(delegate(ann), "Hello from the older client");
  settle();
  ann.webView().click("Cancel");
  settle();
  EXPECT_EQ(heard, std::vector<std::string>{"cancel"});

  twitter.tweet(delegate(ann), "Hello from the older client");
  settle();
  ann.webView().click("Authorize app");
  settle();
  EXPECT_EQ(heard, (std::vector<std::string>{"cancel", "login"}));
  EXPECT_TRUE(post(ann, "/users/customer_info.php")["profile"]["connect_twitter"].truthy());

  twitter.tweet(delegate(ann), "Hello from the older client");
  settle();
  EXPECT_EQ(heard.back(), "success");

  // Neither a token that the stand-in never issued gets through, nor a report of one.
  twitter.writeAccessToken("made-up", "x");
  twitter.tweet(delegate(ann), "forged");
  settle();
  EXPECT_EQ(heard.back(), "failed");
  EXPECT_EQ(post(ann, "/account/post_twitter_info.php",
                 {{"tw_token", "made-up"}, {"tw_secret", "x"}})["result"]
                .textOr(),
            "failure");
}

TEST_F(OlderTwitter, AWrongSecretGetsNoToken) {
  Phone& ann = phone("not-the-secret");
  ann.get<sharing::Twitter>().twitterLogin(delegate(ann));
  settle();
  EXPECT_EQ(heard, std::vector<std::string>{"failed"});
  // Home's portal may show a banner; no page of the sign-in is open.
  const auto page = ann.views().openWebView();
  EXPECT_FALSE(page && page->url.find("twitter") != std::string::npos) << page->url;
}

}  // namespace
}  // namespace vx::test

namespace vx::test {
namespace {

// The server's own connection page, which nothing in the app opens.
TEST_F(JourneyTest, TheServersConnectionPageConnectsTheAccountItIsFor) {
  Phone& ann = newUser("Ann");
  int connected = 0;
  auto& library = ann.get<sharing::SocialLibrary>();
  library.socialConnectPopup2(ann.lifetime(), "facebook", [&] { ++connected; });
  settle();
  ann.webView().click("Cancel");
  settle();
  EXPECT_EQ(connected, 0);
  // Home's portal may show a banner; the connection page is closed.
  const auto page = ann.views().openWebView();
  EXPECT_FALSE(page && page->url.find("/account/oauth/") != std::string::npos) << page->url;

  library.socialConnectPopup2(ann.lifetime(), "facebook", [&] { ++connected; });
  settle();
  const auto consent = ann.views().openWebView("/account/oauth/");
  ann.webView().click("Connect");
  settle();
  EXPECT_EQ(connected, 1);
  // The session that proves who asks went in a cookie, in no address.
  ASSERT_TRUE(consent);
  for (const std::string& address : consent->asked) {
    EXPECT_EQ(address.find(ann.token()), std::string::npos) << address;
  }
  EXPECT_TRUE(post(ann, "/users/customer_info.php")["profile"]["connect_facebook"].truthy());
}

}  // namespace
}  // namespace vx::test

#include <gtest/gtest.h>

#include "sharing/social_connecting.h"
#include "sharing/social_library.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

using sharing::SocialLibrary;

constexpr char kProductSite[] = "http://server.test/site/";

struct SocialConnect : AppTest {
  SocialConnect() {
    signIn();
    http().reply("/twitter/ticket.php", R"({"result":"success","ticket":"t1"})");
  }
  SocialLibrary& library() { return get<SocialLibrary>(); }

  int runs = 0;
  Action counted = [this] { ++runs; };
};

TEST_F(SocialConnect, TheSceneShowsTheNetworkAndConnectsIt) {
  open(sharing::kSocialConnecting, Json::object({{"name", "twitter"}}));
  EXPECT_TRUE(shows("Twitter"));
  EXPECT_TRUE(shows("Images/image/twitter_Icon.png"));
  EXPECT_TRUE(shows("Connect"));

  tap("Images/btn/btn1.png");
  settle();
  webView().navigate(std::string(kProductSite) + "?oauth_token=a&oauth_token_secret=b");
  settle();
  EXPECT_TRUE(app().userInfoData.connectTwitter);
  EXPECT_TRUE(shows("Connected"));
}

TEST_F(SocialConnect, ANetworkWithoutAConnectionShowsNoStateAndDoesNothing) {
  open(sharing::kSocialConnecting, Json::object({{"name", "google"}}));
  EXPECT_TRUE(shows("google+"));
  EXPECT_FALSE(shows("Connect"));
  EXPECT_FALSE(shows("Connected"));
  const int before = http().count();
  tap("Images/btn/btn1.png");
  settle();
  EXPECT_EQ(http().count(), before);
  EXPECT_FALSE(views().openWebView());
}

TEST_F(SocialConnect, ThePopupConnectsOnlyTheTwoNetworks) {
  app().userInfoData.connectTwitter = true;
  library().socialConnectPopup(lifetime(), "twitter", counted);
  library().socialConnectPopup(lifetime(), "line", counted);
  settle();
  EXPECT_FALSE(views().openWebView());
  EXPECT_EQ(runs, 0);
}

TEST_F(SocialConnect, TheServersPageEndsOnlyWithItsResult) {
  library().socialConnectPopup2(lifetime(), "twitter", counted);
  settle();
  EXPECT_EQ(webView().url, "http://server.test/account/oauth/twitter?is_signup_check=0&uid=" +
                               app().userInfoData.id.text());
  EXPECT_TRUE(shows("back"));

  webView().navigate("http://server.test/account/oauth/callback.php?step=2");
  settle();
  EXPECT_TRUE(views().openWebView());
  EXPECT_FALSE(shows("back"));  // the page now ends by itself, or by the back key
  webView().navigate("http://server.test/site/done?result=later");
  settle();
  EXPECT_FALSE(views().openWebView());
  EXPECT_EQ(runs, 0);

  library().socialConnectPopup2(lifetime(), "twitter", counted);
  settle();
  webView().navigate("http://server.test/account/oauth/twitter/denied");
  settle();
  EXPECT_FALSE(views().openWebView());

  library().socialConnectPopup2(lifetime(), "facebook", counted);
  settle();
  webView().navigate("http://server.test/site/done?result=connect&x=1");
  settle();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(views().openWebView());
  EXPECT_TRUE(app().files().existsDirectory(app().userInfoData.id.text()));
}

}  // namespace
}  // namespace vx::test

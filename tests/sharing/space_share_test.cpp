#include "sharing/space_share.h"

#include <gtest/gtest.h>

#include "core/back_library.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

using sharing::SpaceShare;

constexpr char kPost[] = "/share/post.php";
constexpr char kSite[] = "http://server.test/site/";

struct SpaceSharePopup : AppTest {
  SpaceSharePopup() {
    signIn();
    http().reply("/twitter/ticket.php", R"({"result":"success","ticket":"t1"})");
    app().G.openspace_id = SpaceId(31);
  }
  SpaceShare& popup() { return get<SpaceShare>(); }
};

TEST_F(SpaceSharePopup, SharesTheSpaceOnShowByLineAndTogglesShut) {
  popup().createPopup();
  settle();
  EXPECT_TRUE(shows("PostShare"));
  EXPECT_TRUE(shows("Images/image/twitterIcon1.png"));
  tap("Images/image/lineIcon.png");
  ASSERT_EQ(device().openedUrls.size(), 1u);
  EXPECT_NE(device().openedUrls[0].find("type=openspace&"), std::string::npos);
  EXPECT_NE(device().openedUrls[0].find("status=31"), std::string::npos);

  popup().createPopup();
  settle();
  EXPECT_FALSE(shows("spaceShare"));
  EXPECT_EQ(get<core::BackLibrary>().check(), 0);
}

TEST_F(SpaceSharePopup, RisesAndSinksOnAQuadraticCurve) {
  popup().createPopup();
  const double top = [&] {
    settle();
    return find("PostShare").contentBounds().y;
  }();
  popup().createPopup();
  settle();
  popup().createPopup();
  // The motion starts at the next frame; from there it eases out on a quadratic curve both ways.
  const double passed = (sceneTimer[0] / 2 - 1000.0 / 60) / sceneTimer[0];
  const double away = (1 - ease(Easing::outQuad, passed)) * app().H;
  wait(sceneTimer[0] / 2);
  EXPECT_NEAR(find("PostShare").contentBounds().y - top, away, app().H / 40);
  settle();
  popup().createPopup();
  wait(sceneTimer[0] / 2);
  EXPECT_NEAR(find("PostShare").contentBounds().y - top, app().H - away, app().H / 40);
}

TEST_F(SpaceSharePopup, AnIconConnectsItsNetworkAndTheMessageGoesToIt) {
  int closed = 0;
  popup().createPopup(ShareOptions{
      .type = "my_openspace_comment", .status = 8, .moved = 1, .action = [&] { ++closed; }});
  settle();
  tap("PostShareSend");
  waitFor("ConnectANetwork");
  EXPECT_EQ(http().count(kPost), 0);
  wait(3000);

  tap("Images/image/twitterIcon1.png");
  settle();
  webView().navigate(std::string(kSite) + "?oauth_token=a&oauth_token_secret=b");
  settle();
  EXPECT_TRUE(shows("Images/image/twitterIcon2.png"));

  // The text page returns to the popup by Cancel, by the back key and by Done.
  tap("shareMessage");
  settle();
  type("first try");
  tap("Cancel");
  settle();
  EXPECT_FALSE(shows("first try"));
  tap("shareMessage");
  settle();
  back();
  settle();
  EXPECT_TRUE(shows("spaceShare"));
  tap("shareMessage");
  settle();
  type("Come and listen");
  tap("Done");
  settle();
  EXPECT_TRUE(shows("Come and listen"));

  tap("PostShareSend");
  SentRequest& share = http().last(kPost);
  EXPECT_EQ(share.field("type"), "my_openspace_comment");
  EXPECT_EQ(share.field("status"), "8");
  EXPECT_EQ(share.field("message"), "Come and listen");
  EXPECT_EQ(share.field("postTwitter"), "1");
  EXPECT_FALSE(share.has("postFacebook"));
  settle();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(get<core::BackLibrary>().check(), 0);
}

TEST_F(SpaceSharePopup, TheMenuHandsEachNetworkTheTypeAndStatus) {
  popup().createMenu({.type = "openspace", .status = 5});
  settle();
  tap("LINE");
  ASSERT_EQ(device().openedUrls.size(), 1u);
  EXPECT_NE(device().openedUrls[0].find("type=openspace&"), std::string::npos);
  EXPECT_NE(device().openedUrls[0].find("status=5"), std::string::npos);
}

}  // namespace
}  // namespace vx::test

#include <regex>

#include "contracts/ads.h"
#include "support/journey.h"

namespace vx::test {
namespace {

// The first is selected when the list opens.
constexpr const char* kSortTabs[] = {"tabNewBtn.png", "tabStampBtn.png", "tabStyleBtn.png",
                                     "tabOtherBtn.png", "tabTopBtn.png"};

TEST_F(JourneyTest, ASharedPresentBringsItsStampsAndShowsAsPurchasedInTheStore) {
  Phone& ann = newUser("Ann");
  openLeftMenuRow(ann, "Presents");
  ann.tap("Frog stamps");
  ann.waitFor("PresentConditionUnmet");
  ann.tap("lineNoIcon.png");
  // The system's browser opens the share page, which is what the server counts.
  const std::string share = ann.device().openedUrls.back();
  ASSERT_NE(share.find("/share/line_share.php"), std::string::npos) << share;
  EXPECT_EQ(server().get(share).status, 200);
  ann.waitFor("PresentDownloadBtn");
  ann.tap("PresentDownloadBtn");
  ann.waitFor("res_YouGotPresent");
  ann.waitFor("PresentDownloaded");
  ann.waitUntilGone("res_YouGotPresent");
  EXPECT_EQ(
      post(ann, "/presents/download.php", {{"type", "stamp"}, {"type_id", "3"}})["reason"].textOr(),
      "already downloaded");

  const std::string sid = post(ann, "/openspace/new_spaces.php")["spaces"].at(0)["sid"].textOr();
  ann.openLink("voxiro://open?page=openspace&status=" + sid);
  ann.tap("Images/stampBtn.png");
  ann.tap("stamp-frog_tab.png");
  ann.tap("en-stamp-frog_yes-thumbnail.png");
  ann.tap("Post");
  ann.waitFor("en-stamp-frog_yes-normal.png");
  ann.back();
  ann.settle();

  // The portal's link leads to the store.
  ann.waitForScene("home");
  ann.tap("leftMenuBtn.png");  // the menu stayed open behind the pages
  ann.settle();
  ann.tap("HomeTabPortal");
  ann.settle();
  ann.scrollTo("Store");
  ann.tap("Store");
  ann.waitForScene("leftMenu_lib.storeListPage");
  for (const char* tab : kSortTabs) {
    ann.tap(tab);
    ann.settle();
    EXPECT_FALSE(ann.shows("StorePageNothing")) << tab;
  }
  ann.tap("tabStampBtn.png");
  ann.tap("Frog stamps");
  ann.waitFor("purchasedBtn");
  for (const char* stamp : {"frog_yes", "frog_rain", "frog_jump"}) {
    EXPECT_EQ(ann.count(std::string("en-stamp-") + stamp + "-thumbnail.png"), 1) << stamp;
  }
  ann.tap("listenBtn.png");
  ann.tap("Listen");
  ann.waitUntil([&] { return ann.speaker().timesPlayed() > 0; });
  ann.back();
  ann.settle();
  ann.back();
  ann.settle();
  ann.tap("tabStyleBtn.png");
  ann.tap("Beach background");
  ann.waitFor("Beach background");
  ann.settle();
  EXPECT_FALSE(ann.shows("purchasedBtn"));
}

TEST(WebAdsJourney, TheBrowserVideoComesBackAndPaysOnce) {
  Journey journey({.serverOptions = {"--ads", "web"}});
  Phone& ann = journey.newUser("Ann");
  const int before = ann.app().userInfoData.point;
  tapRewardCard(ann);
  ann.settle();
  const std::string video = ann.device().openedUrls.back();
  ASSERT_NE(video.find("/ads/video.php?"), std::string::npos) << video;
  ASSERT_NE(video.find("session="), std::string::npos) << video;

  const std::string page = journey.server().get(video).html;
  std::smatch link;
  ASSERT_TRUE(
      std::regex_search(page, link, std::regex("voxiro://reward\\?solt=\\w+&amp;hash=\\w+")))
      << page;
  const std::string back = std::regex_replace(link.str(), std::regex("&amp;"), "&");
  ann.resume();
  ann.openLink(back);
  ann.waitFor("10 Melo earned!");
  EXPECT_EQ(ann.app().userInfoData.point, before + 10);
  ann.waitUntilGone("10 Melo earned!");
  ann.openLink(back);
  journey.settle();
  EXPECT_EQ(ann.app().userInfoData.point, before + 10);
  EXPECT_EQ(journey.post(ann, "/users/customer_info.php")["profile"]["point"].intOr(), before + 10);
}

TEST_F(JourneyTest, TheBannerAndTheOwnWallAreStandInsThatClose) {
  Phone& ann = newUser("Ann");
  ann.tap("HomeTabPortal");
  ann.settle();
  ann.waitUntil([&] {
    const auto view = ann.views().openWebView();
    return view && view->url.find("/ads/banner.php") != std::string::npos;
  });
  EXPECT_NE(ann.webView().html.find("stand-in"), std::string::npos);
  ann.webView().click("store.php");
  ann.settle();
  EXPECT_NE(ann.device().openedUrls.back().find("/ads/store.php"), std::string::npos);
  EXPECT_NE(ann.webView().url.find("/ads/banner.php"), std::string::npos);  // loaded again

  openLeftMenuRow(ann, "leftMenu/RecommendedApps.png");
  ann.waitUntil([&] { return ann.webView().url.find("/ads/vxwall.php") != std::string::npos; });
  EXPECT_EQ(ann.views().openWebViews(), 1U);  // the banner has made way
  EXPECT_NE(ann.webView().html.find("These are samples"), std::string::npos);
  ann.webView().click("Close");
  ann.settle();
  EXPECT_EQ(ann.views().openWebViews(), 1U);
  EXPECT_NE(ann.webView().url.find("/ads/banner.php"), std::string::npos);  // back again

  // Closed, the wall opens again, and the back key closes it too.
  ann.tap("leftMenu/RecommendedApps.png");  // the left menu is still open beneath
  ann.waitUntil([&] { return ann.webView().url.find("/ads/vxwall.php") != std::string::npos; });
  ann.back();
  ann.settle();
  EXPECT_EQ(ann.views().openWebViews(), 1U);
  EXPECT_NE(ann.webView().url.find("/ads/banner.php"), std::string::npos);
}

// The portal's actions that name a stamp set and a product of the own ads.
TEST_F(JourneyTest, ThePortalOpensAStampSetAndTheOwnProductPopUp) {
  Phone& ann = newUser("Ann");
  ann.tap("HomeTabPortal");
  ann.settle();
  ann.scrollTo("Cat stamps");
  ann.tap("Cat stamps");
  ann.waitForScene("leftMenu_lib.storePage");
  ann.waitFor("Eight cat stamps to say how you feel.");
  ann.waitFor("en-stamp-cat_cheer-thumbnail.png");
  EXPECT_EQ(ann.count("en-stamp-cat_cheer-thumbnail.png"), 1);
  EXPECT_TRUE(ann.shows("purchasedBtn"));  // the first two sets are everyone's
  ann.back();
  ann.waitForScene("home");
  EXPECT_FALSE(ann.app().G.DownloadType.has_value());

  ann.scrollTo("Recommended");
  ann.tap("Recommended");
  ann.waitUntil([&] { return ann.webView().url.find("/ads/affiliate.php") != std::string::npos; });
  EXPECT_EQ(ann.views().openWebViews(), 1U);  // the banner has made way
  EXPECT_NE(ann.webView().html.find("stand-in"), std::string::npos);
  ann.webView().click("See the product");
  ann.settle();
  EXPECT_NE(ann.device().openedUrls.back().find("/ads/store.php?product="), std::string::npos);
  ann.waitUntil([&] {
    const auto view = ann.views().openWebView();
    return view && view->url.find("/ads/banner.php") != std::string::npos;
  });
}

// The network's full-screen banner closes the way its links say: its close leads to the network's
// wall, and the wall's close ends the ad. Closed, it can open again.
TEST(WebAdsJourney, TheFullScreenBannerIsClosedThroughTheNetworksWall) {
  Journey journey({.serverOptions = {"--ads", "web"}});
  Phone& ann = journey.newUser("Ann");
  const auto showsTheBanner = [&] {
    const auto view = ann.views().openWebView();
    return view && view->url.find("/ads/interstitial.php") != std::string::npos;
  };
  const std::size_t others = ann.views().openWebViews();
  for (int time = 0; time < 2; ++time) {
    // A reply's `ads_type` names the slot; the local server sends none.
    ann.app().get<contracts::Ads>().show("interstatial");
    ann.waitUntil(showsTheBanner);
    EXPECT_NE(ann.webView().html.find("stand-in"), std::string::npos);
    ann.webView().click("Close");
    journey.settle();
    EXPECT_NE(ann.webView().url.find("/ads/wall.php"), std::string::npos) << "the network's wall";
    ann.webView().click("Close");
    journey.settle();
    EXPECT_EQ(ann.views().openWebViews(), others);
    EXPECT_FALSE(showsTheBanner());
  }
}

}  // namespace
}  // namespace vx::test

#include "platform/crypto.h"
#include "store/ads/promotion.h"
#include "store/ads/vxads.h"
#include "store/ads/webview_ads.h"
#include "support/test_app.h"
#include "ui/resource_maneger.h"

namespace vx::store {
namespace {

using test::Reply;

constexpr auto kInit = "/ads/init.php";
constexpr auto kClaim = "/ads/rewarded.php";
constexpr auto kAdHost = "http://ads.test";
constexpr auto kSlots = R"({"deal_token": "first", "ads": [
    {"type": "rewardedVideo", "service": "nend", "url": "http://server.test/ads/video.php"},
    {"type": "footer", "service": "nend", "url": "http://server.test/ads/banner.php"},
    {"type": "header", "service": "nend", "url": "http://server.test/ads/banner.php?top"},
    {"type": "square", "service": "nend", "url": "http://server.test/ads/square.php"},
    {"type": "interstatial", "service": "applipromotion", "url": "http://server.test/ads/full.php"},
    {"type": "wall", "service": "zmira", "url": "http://server.test/ads/vxwall.php"},
    {"type": "affiliate", "service": "zmira", "url": "http://server.test/ads/affiliate.php"},
    {"type": "banner", "service": "zmira", "url": "http://server.test/ads/none.php"}]})";

struct WebAds : test::AppTest {
  WebAds() {
    configure([](Vxconfig& config) { config.adHost = "ads.test"; });
    signIn();
    get<Vxads>().init();
    http().last(kInit).reply(kSlots);
  }

  Vxads& ads() { return get<Vxads>(); }
  std::size_t openViews() { return views().openWebViews(); }
  std::vector<std::string>& opened() { return device().openedUrls; }
};

TEST_F(WebAds, ABannerOpensOnceInItsFrameAndAgainAfterItsRemoval) {
  // Only the height given, then only y: the slot's own frame gives the rest.
  for (const auto& [option, bounds] :
       {std::pair{AdOption{}, Rect(0, app().H - 100, W, 100)},
        {AdOption{.height = 60}, Rect(0, app().H - 100, W, 60)},
        {AdOption{.y = app().H - 170}, Rect(0, app().H - 170, W, 100)}}) {
    ads().show("footer", option);
    ads().show("footer", option);
    settle();
    EXPECT_EQ(openViews(), 1U);
    EXPECT_EQ(webView().object.contentBounds(), bounds);
    ads().remove("footer");
    settle();
    EXPECT_EQ(openViews(), 0U);
  }
  // The server can name a slot that has no place of its own.
  ads().show("square");
  settle();
  EXPECT_EQ(openViews(), 0U);
}

TEST_F(WebAds, OnlyWebAndStoreLinksLeaveTheBannerWhichThenReloads) {
  ads().show("header");
  for (const auto& [link, handedOn] : {std::pair{"https://shop.example/app", true},
                                       {"market://details?id=bird", true},
                                       {"javascript:alert(1)", false},
                                       {"file:///etc/passwd", false}}) {
    opened().clear();
    webView().navigate(link);
    settle();
    EXPECT_EQ(opened().size(), handedOn ? 1U : 0U) << link;
  }
  settle();
  EXPECT_EQ(webView().url, "http://server.test/ads/banner.php?top");
  opened().clear();
  webView().navigate("http://server.test/ads/banner.php#more.html#top");
  EXPECT_TRUE(opened().empty());
}

TEST_F(WebAds, TheAdHostIsTheLinksHostAndClosesTheFullScreenPage) {
  ads().show("interstatial");
  // The ad host named in the path or the query is no reason to close; the page loads anew.
  webView().navigate("https://other.test/ads.test/open?to=http://ads.test/wall");
  settle();
  EXPECT_EQ(openViews(), 1U);
  webView().navigate(std::string(kAdHost) + "/wall");
  settle();
  EXPECT_EQ(openViews(), 1U);
  webView().navigate(std::string(kAdHost) + "/wall");
  settle();
  EXPECT_EQ(openViews(), 0U);

  // It closes itself, so it can be shown again.
  ads().show("interstatial");
  webView().navigate(std::string(kAdHost) + "/open?app=7");
  settle();
  EXPECT_EQ(opened().back(), std::string(kAdHost) + "/open?app=7");
  EXPECT_EQ(openViews(), 0U);
}

TEST_F(WebAds, AFullScreenPageClosesWithTheBackKeyAndWhenItFailsToLoad) {
  ads().show("interstatial");
  settle();
  back();
  settle();
  EXPECT_EQ(openViews(), 0U);
  views().fetch = [](const std::string&) { return test::WebPage{.status = -1}; };
  ads().show("interstatial");
  settle();
  EXPECT_EQ(openViews(), 0U);
  views().fetch = [](const std::string&) { return test::WebPage{}; };
  ads().show("interstatial");
  settle();
  EXPECT_EQ(openViews(), 1U);
}

TEST_F(WebAds, TheBrowserVideoPaysOnceForTheHashOfItsSession) {
  http().reply(kClaim, R"({"result": "success", "point": 10, "deal_token": "second"})");
  ads().show("rewardedVideo");
  settle();
  const std::string link = opened().back();
  ASSERT_TRUE(link.starts_with("http://server.test/ads/video.php?session="));
  const std::string session = link.substr(link.find('=') + 1);
  EXPECT_EQ(app().files().readText(WebviewAds::kSessionFile), session);

  // Deep links and foreign returns are no videos, and a wrong hash pays nothing.
  for (const std::string& url :
       std::vector<std::string>{"voxiro://open?page=home", "voxiro://reward?solt=abc&hash=",
                                "voxiro://reward?solt=abc&hash=" + sha256("wrongabc")}) {
    openLink(url);
  }
  resume();
  EXPECT_EQ(http().count(kClaim), 0);

  const std::string back = "voxiro://reward?solt=x1&hash=" + sha256(session + "x1");
  openLink(back);
  waitFor("10 Melo earned!");
  EXPECT_FALSE(app().files().checkDocument(WebviewAds::kSessionFile));
  openLink(back);
  settle();
  EXPECT_EQ(http().count(kClaim), 1);
}

TEST_F(WebAds, TheOwnWallTakesTheScreenAloneUntilItIsClosed) {
  ads().show("header");
  settle();
  ads().show("wall");
  settle();
  EXPECT_EQ(openViews(), 1U);  // the header has gone
  EXPECT_EQ(webView().url, "http://server.test/ads/vxwall.php");
  webView().navigate("http://server.test/ads/close");
  wait(100);
  EXPECT_EQ(webView().url, "http://server.test/ads/vxwall.php");  // it is over once it has gone
  settle();
  EXPECT_EQ(openViews(), 1U);
  EXPECT_EQ(webView().url, "http://server.test/ads/banner.php?top");

  ads().show("wall");
  webView().navigate("http://server.test/ads/store.php?app=1");
  settle();
  EXPECT_EQ(opened().back(), "http://server.test/ads/store.php?app=1");
  EXPECT_EQ(webView().url, "http://server.test/ads/banner.php?top");

  // The back key and a page that cannot be had close it too, and the header comes back.
  ads().show("wall");
  settle();
  back();
  settle();
  EXPECT_EQ(webView().url, "http://server.test/ads/banner.php?top");
  views().fetch = [](const std::string& url) {
    return url.find("vxwall") == std::string::npos ? test::WebPage{} : test::WebPage{.status = -1};
  };
  ads().show("wall");
  settle();
  EXPECT_EQ(openViews(), 1U);
  EXPECT_EQ(webView().url, "http://server.test/ads/banner.php?top");

  // The own service serves no banners, whatever the server says.
  ads().remove("header");
  ads().show("banner");
  settle();
  EXPECT_EQ(openViews(), 0U);
}

TEST_F(WebAds, TheProductPopUpShowsTheLinksPageAndClosesOnProduct) {
  ads().showAffiliate("http://server.test/ads/affiliate.php?item=9");
  EXPECT_EQ(webView().url, "http://server.test/ads/affiliate.php?item=9");
  // It grows from a tenth of its size.
  EXPECT_NEAR(webView().object.contentBounds().width, (W - 80) / 10, 1);
  settle();
  EXPECT_NEAR(webView().object.contentBounds().width, W - 80, 1);
  webView().navigate("http://server.test/ads/product.php?id=9");
  settle();
  EXPECT_EQ(opened().back(), "http://server.test/ads/product.php?id=9");
  EXPECT_EQ(openViews(), 0U);
  ads().show("affiliate");
  EXPECT_EQ(webView().url, "http://server.test/ads/affiliate.php");
  settle();
  EXPECT_EQ(webView().object.contentBounds(),
            Rect::around({W / 2, app().H / 2 + 50}, {W - 80, app().H - 240}));
  tap("closeIcon.png");
  settle();
  EXPECT_EQ(openViews(), 0U);
  // The values given put over the usual ones; x and y are the page's centre.
  ads().show("affiliate", AdOption{.x = 200, .width = 300});
  settle();
  EXPECT_EQ(webView().object.contentBounds(),
            Rect::around({200, app().H / 2 + 50}, {300, app().H - 240}));
}

TEST_F(WebAds, OnlyTheProductPopUpsDimFadesWhileItsPageGrowsAndShrinks) {
  ads().showAffiliate("http://server.test/ads/affiliate.php?item=9");
  wait(20);  // a frame
  const Group popup = find("Images/bg.jpg").parent();
  EXPECT_EQ(popup.alpha(), 1) << "the picture stands at once";
  settle();
  tap("closeIcon.png");
  wait(200);
  EXPECT_EQ(popup.alpha(), 1);
  EXPECT_LT(webView().object.contentBounds().width, W - 80) << "the page shrinks";
  EXPECT_EQ(openViews(), 1U);
  wait(50);
  EXPECT_EQ(openViews(), 0U);
  EXPECT_FALSE(shows("Images/bg.jpg"));
}

// A server's layout names a slot, a stamp set's page and a product of the own service.
TEST_F(WebAds, ALayoutShowsItsSlotAndOpensAStampSetAndAProduct) {
  const Group page = stage().sceneLayer().newGroup();
  auto& layouts = get<ui::ResourceManeger>();
  layouts.embed(page, R"([{"type":"ads","name":"footer","x":0,"y":300},
      {"type":"text","text":"Cats","x":0,"y":500,"width":300,"height":80,
       "action":{"type":"stampDL","page":"leftMenu_lib.storePage"}},
      {"type":"text","text":"Mug","x":320,"y":500,"width":300,"height":80,
       "action":{"type":"affiliate","url":"http://server.test/ads/affiliate.php?item=9"}}])");
  waitFor("Mug");
  ASSERT_EQ(openViews(), 1U);
  EXPECT_EQ(webView().url, "http://server.test/ads/banner.php");
  EXPECT_EQ(webView().object.contentBounds(), Rect(0, 300, W, 100));  // a strip, unless told

  tap("Mug");
  settle();
  EXPECT_EQ(webView().url, "http://server.test/ads/affiliate.php?item=9");
  EXPECT_EQ(openViews(), 1U);  // the footer has made way
  tap("closeIcon.png");
  settle();
  EXPECT_EQ(webView().url, "http://server.test/ads/banner.php");

  tap("Cats");
  settle();
  EXPECT_EQ(scene(), "leftMenu_lib.storePage");
  EXPECT_EQ(http().last("/store/show.php").field("type"), "stamp");
  EXPECT_EQ(http().last("/store/show.php").field("type_id"), "2");
}

TEST_F(WebAds, TheOfferWallOpensOnceUntilItsWayOutOrAStoreLink) {
  Promotion& wall = get<Promotion>();
  const auto openWall = [&] {
    wall.show();
    settle();
    ASSERT_EQ(openViews(), 1U);
    EXPECT_EQ(webView().url, "http://server.test/ads/ad_wall_01.html");
    EXPECT_NEAR(webView().object.contentBounds().y, SH, 1);
  };
  openWall();
  webView().navigate("http://ads.test/ads/wall.php");
  settle();
  EXPECT_TRUE(wall.isVisible());
  wall.show();
  settle();
  EXPECT_EQ(openViews(), 1U);
  webView().navigate("http://ads.test/ads/wall.php?close=1");
  settle();
  EXPECT_EQ(openViews(), 0U);
  EXPECT_FALSE(wall.isVisible());

  openWall();
  webView().navigate("http://ads.test/ads/open.php");
  settle();
  EXPECT_EQ(openViews(), 0U);
  EXPECT_EQ(opened(), std::vector<std::string>{"http://ads.test/ads/open.php"});

  views().fetch = [](const std::string&) { return test::WebPage{.status = -1}; };
  wall.show();
  settle();
  EXPECT_EQ(openViews(), 0U);
}

}  // namespace
}  // namespace vx::store

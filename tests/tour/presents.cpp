// The presents, the store, and the ads that are web pages.
#include "contracts/ads.h"
#include "tour/tour.h"

namespace vx::test {
namespace {

TEST_P(Tour, Presents) {
  Phone& phone = newUser(say("はなこ", "Hannah"));
  openLeftMenuRow(phone, "Presents");
  shot("presents-list");
  phone.tap(say("かえるのスタンプ", "Frog stamps"));
  shot("present-unmet");
  phone.tap("listenBtn.png");
  shot("present-sample");
  phone.back();
  settle();
  phone.tap("lineNoIcon.png");
  server().get(phone.device().openedUrls.back());
  settle();
  shot("present-open");
  phone.tap("PresentDownloadBtn");
  shot("present-downloaded", 300);
  wait(2000);
  phone.back();
  settle();
  phone.tap(say("星空キャンプの背景", "Starlit camp background"));
  shot("present-follow");
  phone.back();
  settle();
  phone.tap("tabOtherBtn.png");
  shot("presents-other");
}

TEST_P(Tour, Store) {
  Phone& phone = newUser(say("はなこ", "Hannah"));
  phone.openLink("voxiro://open?page=storeList");
  shot("store-list");
  phone.tap("tabStyleBtn.png");
  shot("store-styles");
  phone.tap("tabStampBtn.png");
  phone.tap(say("ことりのスタンプ", "Bird stamps"));
  shot("product-owned");
  phone.back();
  settle();
  phone.tap(say("かえるのスタンプ", "Frog stamps"));
  shot("product-stamps");
  phone.tap("listenBtn.png");
  shot("product-sample");
}

TEST_P(Tour, WebAds) {
  Phone& phone = newUser(say("はなこ", "Hannah"));
  phone.tap("HomeTabPortal");
  phone.scrollTo(say("プレゼント", "Presents"));
  shot("portal-banner");
  openLeftMenuRow(phone, "RecommendedApps");
  shot("own-wall");
  phone.webView().click(say("閉じる", "Close"));
  settle();

  // The server puts no product on a page yet.
  staged = true;
  phone.get<contracts::Ads>().showAffiliate(server().url() +
                                            "/ads/affiliate.php?language=" + language());
  shot("product-popup");
}

}  // namespace
}  // namespace vx::test

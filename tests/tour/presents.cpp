// The presents, the store, and the ads that are web pages.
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
  openLeftMenuRow(phone, "leftMenu/RecommendedApps.png");
  shot("own-wall");
  phone.webView().click(say("閉じる", "Close"));
  settle();
  phone.back();  // the left menu
  settle();

  // The portal's own product is the server's action, and its stamp set is one that it names.
  phone.scrollTo(say("おすすめの商品", "Recommended"));
  shot("portal-offers");
  phone.tap(say("おすすめの商品", "Recommended"));
  shot("product-popup");
  phone.back();
  settle();
  phone.tap(say("ねこのスタンプ", "Cat stamps"));
  shot("portal-stamp-set");
}

}  // namespace
}  // namespace vx::test

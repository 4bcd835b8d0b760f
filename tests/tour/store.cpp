// The stamp panel, a picture on its way to a post, and the ads.
#include "contracts/ads.h"
#include "tour/tour.h"
#include "ui/palette.h"

namespace vx::test {
namespace {

TEST_P(Tour, Stamps) {
  Phone& phone = newUser(say("はなこ", "Hannah"));
  const Json space = post(phone, "/openspace/new_spaces.php")["spaces"].at(0);
  phone.openLink("voxiro://open?page=openspace&status=" + space["sid"].textOr());
  phone.tap("Images/stampBtn.png");
  shot("stamps-none-used");
  phone.tap("stamp-bird_tab.png");
  shot("stamps-genre");
  phone.tap(say("stamp-bird_thanks-thumbnail.png", "en-stamp-bird_thanks-thumbnail.png"));
  shot("stamp-preview");
  phone.tap("Post");
  shot("stamp-posted", 400);
  wait(2000);
  phone.tap("Images/stampBtn.png");
  phone.tap("pictureBtn.png");
  shot("picture-menu");
  phone.device().pick(phone.fileOutside("photo.png", photo({600, 800})));
  phone.tap("ChooseFromAlbum");
  phone.tap("AddSound");
  shot("picture-prompt-room");
  phone.press("recButton");
  shot("picture-recording", 1200);
}

TEST_P(Tour, PicturePost) {
  Phone& phone = newUser(say("はなこ", "Hannah"));
  phone.tap("HomeTabTimeline");
  wait(2500);
  phone.device().pick(phone.fileOutside("photo.png", photo({800, 600})));
  phone.tap("postPicture");
  phone.tap("TakePhoto");
  shot("picture-card");
  phone.tap("AddSound");
  shot("picture-prompt");
}

TEST_P(Tour, Ads) {
  Phone& phone = newUser(say("はなこ", "Hannah"));
  phone.tap("HomeTabTimeline");
  wait(2500);
  phone.scrollTo("tl_ads_btn.png");
  phone.drag({320, 700}, {0, -300});
  shot("reward-card");
  phone.tap("tl_ads_btn.png");
  shot("reward-video", 2000);
  phone.waitFor("coin1.png");
  shot("reward-paid", 400);
  wait(2000);

  // The local server puts none of these on a page.
  staged = true;
  auto& ads = phone.get<contracts::Ads>();
  const Group page = phone.stage().newGroup();
  page.newRect(phone.app().screen(), ui::kBackground);
  ads.show("header");
  ads.showSpaceList(page, phone.app().userInfoData.userImageUrl).setPosition({150, 160});
  ads.newAffiliateCell(page, {.name = say("ことりのマグカップとコースターのセット",
                                          "Birdsong mug with a matching coaster"),
                              .image_url = phone.app().userInfoData.userImageUrl,
                              .click_num = 128})
      .setPosition({40, 720});
  shot("ad-cells");
}

}  // namespace
}  // namespace vx::test

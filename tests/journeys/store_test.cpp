#include "support/journey.h"

namespace vx::test {
namespace {

// A day's first post brings a popup, and a voice the share sheet.
void dismissPopups(Phone& phone) {
  phone.wait(3000);
  for (int i = 0; i < 2; ++i) {
    phone.back();
    phone.settle();
  }
}

TEST_F(JourneyTest, AUserPostsAPictureWithAVoiceAndAStamp) {
  Phone& ann = newUser("Ann");
  const auto newest = [&] { return post(ann, "/timeline/home_timeline.php")["tweets"].at(0); };
  ann.tap("HomeTabTimeline");
  ann.wait(2500);
  ann.device().pick(ann.fileOutside("photo.png", png({800, 600})));
  ann.tap("postPicture");
  ann.tap("ChooseFromAlbum");
  ann.tap("AddSound");
  ann.waitUntilGone("AddSound");
  ann.tap("recButton");
  ann.tap("Recording_Start");
  ann.wait(2500);
  ann.tap("Recording_Stop");
  ann.tap("Post");
  dismissPopups(ann);
  EXPECT_FALSE(ann.shows("PleaseRecordVoice"));
  EXPECT_EQ(newest()["type"].intOr(), 3);
  EXPECT_EQ(newest()["user_id"].textOr(), ann.uid());
  EXPECT_NE(newest()["sub_status"].textOr(), "");

  const std::string sid = post(ann, "/openspace/new_spaces.php")["spaces"].at(0)["sid"].textOr();
  ann.openLink("voxiro://open?page=openspace&status=" + sid);
  ann.tap("Images/stampBtn.png");
  ann.tap("stamp-cat_tab.png");
  ann.tap("en-stamp-cat_ok-thumbnail.png");
  ann.tap("Post");
  ann.waitFor("en-stamp-cat_ok-normal.png");
  const Json stamp = post(ann, "/openspace/get_tweets_desc2.php", {{"sid", sid}})["tweets"].at(0);
  EXPECT_EQ(stamp["type"].intOr(), 1);
  EXPECT_EQ(stamp["user_id"].textOr(), ann.uid());
}

// Loses the answer to the first claim, after the server has acted on it.
class LosesFirstClaim : public HttpClient {
 public:
  LosesFirstClaim(std::unique_ptr<HttpClient> client, int& claims)
      : client_(std::move(client)), claims_(claims) {}

  Action send(const HttpRequest& request, NetworkListener done) override {
    const bool lost = request.url.ends_with("/ads/rewarded.php") && ++claims_ == 1;
    return client_->send(request,
                         [=](const NetworkEvent& event) { done(lost ? NetworkEvent() : event); });
  }

 private:
  std::unique_ptr<HttpClient> client_;
  int& claims_;
};

TEST(RewardJourney, AVideoPaysOnceThoughItsClaimIsSentTwice) {
  int claims = 0;
  Journey journey({.wrapHttp = [&](std::unique_ptr<HttpClient> client, Timers&) {
    return std::make_unique<LosesFirstClaim>(std::move(client), claims);
  }});
  Phone& ann = journey.newUser("Ann");
  const int before = ann.app().userInfoData.point;
  tapRewardCard(ann);
  ann.waitFor("10 Melo earned!");
  EXPECT_EQ(claims, 2);
  EXPECT_EQ(ann.app().userInfoData.point, before + 10);
  ann.waitUntilGone("10 Melo earned!");
  ann.tap("tl_ads_btn.png");
  ann.waitFor("RewardAlreadyGot");
}

}  // namespace
}  // namespace vx::test

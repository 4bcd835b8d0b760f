// Favourites of both kinds, the pages that the server lays out about posts, and a user page's
// pictures, against the real server.
#include "contracts/users.h"
#include "core/library.h"
#include "openspace/room/room_scene.h"
#include "support/journey.h"
#include "support/journey_posts.h"
#include "timeline/contents/illust.h"
#include "timeline/contents/laid_out_page.h"
#include "timeline/replies/single_comment.h"
#include "users/favorites/favorite_voice_page.h"

namespace vx::test {
namespace {

constexpr auto kCellPlay = "Btn/normalLongPlayBtn.png";

std::string fileOf(const Json& post) { return core::basename(post["status"].textOr()); }

void openOwnFavorites(Phone& phone) {
  phone.get<contracts::Users>().openUserPage(UserId(std::stoll(phone.uid())));
  phone.scrollTo("AllFavorites");
  phone.tap("AllFavorites");
  phone.waitForScene(users::kFavoriteVoicePage);
}

TEST_F(JourneyTest, TheFavouritesOfBothKindsPlayOnTheirPage) {
  const Account eve = newAccount("Eve");
  const std::string sid =
      post(eve, "/openspace/create.php", {{"title", "Tea"}, {"type", "3"}})["sid"].textOr();
  std::vector<Json> spacePosts;
  for (int i = 0; i < 2; ++i) {
    post(eve, "/openspace/post.php",
         {{"sid", sid}, {"type", "0"}, {"status", uploadVoice(*this, eve, 2)}});
  }
  Phone& ann = newUser("Ann");
  const Json liked = post(ann, "/timeline/home_timeline.php")["tweets"].at(0);

  ann.tap("HomeTabTimeline");
  ann.wait(2500);  // for the list to come in and settle
  ann.tap(nth(0, "timeline/goodicon.png"));
  ann.waitUntilGone("toast");
  ann.openLink("voxiro://open?page=openspace&status=" + sid);
  ann.waitForScene(openspace::RoomScene::kName);
  ann.waitFor(nth(1, "favoriteIcon.png"));
  for (int i = 0; i < 2; ++i) {
    ann.tap(nth(0, "favoriteIcon.png"));
    ann.waitFor(nth(i, "favoritedIcon.png"));
    ann.waitUntilGone("toast");
  }
  ann.tap("backBtn.png");
  ann.waitForScene("home");

  openOwnFavorites(ann);
  waitUntil([&] { return ann.speaker().isPlaying(fileOf(liked)); });

  ann.tap("Space");
  ann.waitFor(nth(1, kCellPlay));
  const Json tweets =
      post(ann, "/openspace/get_favorite_tweets.php", {{"target_uid", ann.uid()}})["tweets"];
  ASSERT_EQ(tweets.size(), 2u);
  // The older one first, and the newer follows by itself.
  ann.tap(nth(1, kCellPlay));
  waitUntil([&] { return ann.speaker().isPlaying(fileOf(tweets.at(1))); });
  waitUntil([&] { return ann.speaker().isPlaying(fileOf(tweets.at(0))); });
}

TEST_F(JourneyTest, APostsTreeAndThePopularIllustrationsLeadToPosts) {
  Phone& ann = newUser("Ann");
  ann.tap("HomeTabTimeline");
  ann.wait(2500);  // for the list to come in and settle
  const Json first = post(ann, "/timeline/home_timeline.php")["tweets"].at(0);
  ann.tap(nth(0, "timeline/menueicon.png"));
  ann.tap("ContentsTree");
  ann.waitForScene(timeline::ContentsTree::kName);
  ann.waitFor("The post");
  ann.tap(nth(0, first["comment"].textOr()));
  ann.waitForScene(timeline::SingleComment::kName);
  ann.back();
  ann.waitForScene(timeline::ContentsTree::kName);
  ann.back();
  ann.waitForScene("home");

  ann.openLink("voxiro://open?page=home&status=1");  // the portal
  ann.waitFor("Welcome to Voxiro");
  ann.scrollTo("Popular illustrations");
  ann.tap("Popular illustrations");
  ann.waitForScene(timeline::Illust::kName);
  ann.waitFor("Popular illustrations");
  settle();
  ann.tap({W / 6, 250});
  ann.waitForScene(timeline::SingleComment::kName);
  ann.waitFor("timeline/menueicon.png");
}

TEST_F(JourneyTest, APictureOnAUserPageOpensWithItsVoiceAndActions) {
  constexpr auto kUserWithPictures = "5";
  Phone& ann = newUser("Ann");
  const Json picture =
      post(ann, "/timeline/get_pictures.php", {{"target_uid", kUserWithPictures}})["tweets"].at(0);
  ann.openLink(std::string("voxiro://open?page=userpageCreate&status=") + kUserWithPictures);
  ann.waitFor("@sample_yui");
  settle();
  ann.scrollTo("AllPhotos");
  settle();
  ann.tap("strip picture");
  ann.waitFor("largePicture");
  for (const char* control : {"Btn/svReplyBtn.png", "Btn/svRevoiceBtn.png", "Btn/svLikeBtn.png",
                              "ver3_openspace/menuBtnBg.png"}) {
    EXPECT_TRUE(ann.shows(control)) << control;
  }
  if (picture["type"].intOr() == 3) {
    ann.tap(kCellPlay);
    waitUntil([&] { return ann.speaker().isPlaying(fileOf(picture)); });
  }
  ann.tap("Btn/svLikeBtn.png");
  ann.waitUntilGone("toast");
  ann.tap("Btn/svRevoiceBtn.png");
  ann.waitUntilGone("toast");
  const auto shown = [&] {
    return post(ann, "/timeline/show.php", {{"mid", picture["mid"].textOr()}})["data"];
  };
  EXPECT_TRUE(shown()["favorited"].truthy());
  waitUntil([&] { return shown()["revoiced"].truthy(); });

  ann.tap("ver3_openspace/menuBtnBg.png");
  ann.tap("VoicePage");
  ann.waitForScene(timeline::SingleComment::kName);
  ann.back();
  ann.waitFor("@sample_yui");
}

}  // namespace
}  // namespace vx::test

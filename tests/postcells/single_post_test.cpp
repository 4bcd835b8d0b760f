// The page of one post that no screen opens, put into the scenes by the test.
#include "core/scene_library.h"
#include "postcells/set_comment.h"
#include "postcells/single_post_scene.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

using postcells::SinglePostScene;

constexpr auto kShow = "/timeline/show.php";
constexpr auto kPlay = "Btn/normalLongPlayBtn.png";
constexpr auto kStop = "Btn/normalLongStopBtn.png";

Json voicePost(int mid, int replyTo = 0) {
  return Json::object({{"mid", mid},
                       {"type", 0},
                       {"status", "http://server.test/v" + std::to_string(mid) + ".wav"},
                       {"duration", 2},
                       {"user_id", 2},
                       {"user_name", "Ben " + std::to_string(mid)},
                       {"link", "http://s/" + std::to_string(mid)},
                       {"reply_to", std::to_string(replyTo)}});
}

struct Start : Scene {};

struct SinglePost : AppTest {
  SinglePost() {
    signIn();
    scenes().add("start", [] { return std::make_unique<Start>(); });
    scenes().add(SinglePostScene::kName,
                 [this] { return std::make_unique<SinglePostScene>(app()); });
    open("start");
    get<core::SceneLibrary>().saveScene({"start"});
    http().replyWith(kShow, [](const SentRequest& request) {
      const int mid = std::stoi(request.field("mid"));
      return Json::object({{"data", voicePost(mid, mid > 1 ? mid - 1 : 0)}});
    });
  }

  void openPost(int mid) {
    open(SinglePostScene::kName, Json::object({{"mid", mid}}));
    settle();
  }
};

TEST_F(SinglePost, ADeletedPostLeavesAnEmptyPage) {
  http().reply(kShow, R"({"data":{"is_deleted":"1"}})");
  openPost(4);
  EXPECT_TRUE(shows("res_PageNotFound"));
  EXPECT_FALSE(shows(kPlay));
  back();
  settle();
  EXPECT_EQ(scene(), "start");
}

TEST_F(SinglePost, AVoiceThatArrivesAfterAStopOrAfterThePageWasLeftStaysSilent) {
  http().stall("/v3.wav");
  openPost(3);
  tap(kPlay);
  wait(300);
  get<postcells::SetComment>().playStop();
  http().last("/v3.wav").reply(toneWav(2));
  settle();
  EXPECT_EQ(speaker().timesPlayed(), 0);

  http().stall("/v5.wav");
  openPost(5);
  tap(kPlay);
  back();
  settle();
  http().last("/v5.wav").reply(toneWav(2));
  settle();
  EXPECT_EQ(speaker().timesPlayed(), 0);
}

TEST_F(SinglePost, AGoodRevealsTheCountsAndTheThreadShowsTheEarlierPosts) {
  http().serve("/v3.wav", toneWav(2));
  openPost(3);
  const double barBefore = find("Btn/svLikeBtn.png").contentBounds().y;
  tap("Btn/svLikeBtn.png");
  settle();
  EXPECT_EQ(http().last("/timeline/post_good.php").field("mid"), "3");
  EXPECT_GT(find("Btn/svLikePushed.png").contentBounds().y, barBefore);
  EXPECT_TRUE(shows("1"));
  wait(2000);
  tap(kPlay);
  wait(1000);
  EXPECT_TRUE(speaker().isPlaying("v3.wav"));
  scrollTo("Ben 1");
  EXPECT_LT(find("Ben 1").contentBounds().y, find("Ben 2").contentBounds().y);
}

}  // namespace
}  // namespace vx::test

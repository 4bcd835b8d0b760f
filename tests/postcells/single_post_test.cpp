// The page of one post that no screen opens, put into the scenes by the test.
#include "core/scene_library.h"
#include "postcells/reply_box.h"
#include "postcells/set_comment.h"
#include "postcells/single_post_scene.h"
#include "support/media.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

using postcells::SinglePostScene;

constexpr auto kShow = "/timeline/show.php";
constexpr auto kPlay = "ver3_btn/singleCommentPlay.png";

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

TEST_F(SinglePost, ThePostersIconIsTheDefaultOneUntilItsOwnHasCome) {
  http().replyWith(kShow, [](const SentRequest&) {
    return Json::object({{"data", Json::object({{"mid", 4},
                                                {"type", 0},
                                                {"user_id", 2},
                                                {"user_name", "Ben"},
                                                {"user_image", "http://server.test/ben.png"},
                                                {"reply_to", "0"}})}});
  });
  http().stall("/ben.png");
  openPost(4);
  EXPECT_NEAR(find("ver3_leftMenu/bigUserIcon.png").contentBounds().center().x, 165, 1);
  http().last("/ben.png").reply(png());
  settle();
  EXPECT_FALSE(shows("ver3_leftMenu/bigUserIcon.png"));
  EXPECT_TRUE(shows("ben.png"));
}

TEST_F(SinglePost, TheSecondsGoDownOneASecondFromTheRoundedLength) {
  http().serve("/v6.wav", toneWav(3));
  open(SinglePostScene::kName, Json::object({{"data", voicePost(6).with("duration", 2.5)}}));
  settle();
  EXPECT_TRUE(shows("3"));
  tap(kPlay);
  waitUntil([&] { return speaker().isPlaying(); });
  wait(600);
  EXPECT_TRUE(shows("3"));
  wait(500);
  EXPECT_TRUE(shows("2"));
  wait(2000);
  EXPECT_TRUE(shows("3"));  // back to the rounded length when the voice has ended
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
  scrollTo("Btn/svLikeBtn.png");
  const double barBefore = find("Btn/svLikeBtn.png").contentBounds().y;
  const DisplayObject link = find(tr("LinkToVoice"));
  const double linkBefore = link.contentBounds().y;
  tap("Btn/svLikeBtn.png");
  settle();
  EXPECT_EQ(http().last("/timeline/post_good.php").field("mid"), "3");
  // Everything under the voice comes down by the counts row, which then stands above the bar.
  EXPECT_EQ(find("Btn/svLikePushed.png").contentBounds().y, barBefore + 80);
  EXPECT_EQ(link.contentBounds().y, linkBefore + 80);
  // The counts row's middle lies 40 above the bar's top, whose middle is the buttons'.
  EXPECT_NEAR(find("Good").contentBounds().center().y + 40 + 109.0 / 2,
              find("Btn/svLikePushed.png").contentBounds().center().y, 1);
  EXPECT_TRUE(shows("1"));
  wait(2000);
  tap(kPlay);
  wait(1000);
  EXPECT_TRUE(speaker().isPlaying("v3.wav"));
  EXPECT_TRUE(shows("ver3_btn/singleCommentStop.png"));
  EXPECT_FALSE(shows(kPlay));
  drag({320, 300}, {0, 1500});
  settle();
  EXPECT_LT(find("Ben 1").contentBounds().y, find("Ben 2").contentBounds().y);
}

TEST_F(SinglePost, AReplyStaysOnThePageWithItsTools) {
  http().serve("/v3.wav", toneWav(2));
  openPost(3);
  scrollTo("Btn/svReplyBtn.png");
  tap("Btn/svReplyBtn.png");
  settle();
  EXPECT_EQ(scene(), SinglePostScene::kName);
  EXPECT_EQ(app().G.replyID, PostId(3));
  EXPECT_TRUE(get<postcells::ReplyBox>().group());
  EXPECT_TRUE(app().G.userpageReplyGroup.isVisible());
  tap("Cancel");
  settle();
  EXPECT_FALSE(app().G.userpageReplyGroup.isVisible());
  EXPECT_EQ(scene(), SinglePostScene::kName);
}

TEST_F(SinglePost, ThePageShowsTheAliasesTheThreadAboveAndTheLinkToCopy) {
  http().serve("/v3.wav", toneWav(2));
  http().replyWith("/users/show.php", [](const SentRequest& request) {
    return Json::object({{"profile", Json::object({{"username", "Ben"},
                                                   {"alias", "ben" + request.field("uid")}})}});
  });
  openPost(3);
  EXPECT_TRUE(shows("@ben2"));
  // The posts answered take the main block's place, and push it down.
  EXPECT_LT(find("Ben 1").contentBounds().y, find("Ben 2").contentBounds().y);
  EXPECT_LT(find("Ben 2").contentBounds().y, find("Ben 3").contentBounds().y);

  scrollTo("http://s/3");
  tap("http://s/3");
  const auto field = views().focused();
  ASSERT_TRUE(field);
  EXPECT_EQ(field->text(), "http://s/3");
  EXPECT_FALSE(field->options.isEditable);

  // The poster's icon, above the name, leads to the poster's page.
  tap({W / 2, app().H / 2});
  settle();
  scrollTo("Ben 3");
  tap(find("Ben 3").contentBounds().center() - Point(0, 115));
  settle();
  EXPECT_EQ(scene(), "lib.userpageCreate");
  EXPECT_EQ(app().G.target_uid.back(), UserId(2));
}

TEST_F(SinglePost, APictureThatNeverComesHoldsTheRestForTenWaits) {
  http().stall("/p-large.png");
  const Json picture = voicePost(7)
                           .with("type", 2)
                           .with("status", "http://server.test/p-normal.png")
                           .with("tags", Json::parse(R"([{"title":"tea"},{"title":"cake"}])"));
  open(SinglePostScene::kName, Json::object({{"data", picture}}));
  wait(SinglePostScene::kBlockWait * SinglePostScene::kBlockWaits - 100);
  EXPECT_TRUE(shows("Loading"));
  EXPECT_FALSE(shows("LinkToVoice"));
  wait(200);
  EXPECT_TRUE(shows("Loading"));
  EXPECT_TRUE(shows("LinkToVoice"));

  // Its tags are the chips that lead to each tag's own page.
  scrollTo("cake");
  tap("cake");
  settle();
  EXPECT_EQ(scene(), "lib.messageTagList");
}

TEST_F(SinglePost, TheMenuReportsOrLeavesThePageBeforeItDeletes) {
  http().serve("/v3.wav", toneWav(2));
  openPost(3);
  scrollTo("ver3_openspace/menuBtnBg.png");
  tap("ver3_openspace/menuBtnBg.png");
  settle();
  EXPECT_TRUE(shows("ShareVoice"));
  EXPECT_FALSE(shows("VoicePage"));
  tap("Report");
  settle();
  back();
  back();
  settle();

  open(SinglePostScene::kName,
       Json::object({{"data", voicePost(4).with("user_id", app().userInfoData.id)}}));
  settle();
  tap("ver3_openspace/menuBtnBg.png");
  tap("DeleteVoice");
  wait(500);
  EXPECT_EQ(scene(), "start");
  EXPECT_EQ(http().count("/timeline/destroy.php"), 0);
  wait(600);
  EXPECT_EQ(http().last("/timeline/destroy.php").field("mid"), "4");
}

}  // namespace
}  // namespace vx::test

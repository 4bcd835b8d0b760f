// The list of all comments of an open space against a scripted server.
#include "core/library.h"
#include "core/scene_library.h"
#include "openspace/comment_list/all_comment_list.h"
#include "openspace/room/openspace_model.h"
#include "recording/post_comment.h"
#include "support/test_app.h"

namespace vx::openspace {
namespace {

constexpr char kPage[] = "/openspace/get_tweets_desc2.php";
constexpr SpaceId kSid{7};

Json comment(int id) {
  return Json::object({{"tweet_id", id},
                       {"type", 0},
                       {"status", "http://server.test/voice.wav"},
                       {"duration", 1.2},
                       {"user_id", 2},
                       {"user_name", "c" + std::to_string(id)}});
}

Json page(int newest, int oldest) {
  std::vector<Json> tweets;
  for (int id = newest; id >= oldest; --id) tweets.push_back(comment(id));
  return Json::object({{"tweets", Json::array(tweets)}, {"max_id", oldest}});
}

struct CommentList : test::AppTest {
  CommentList() {
    signIn();
    scenes().add("room", [] { return std::make_unique<Scene>(); });
    open("room");
    get<core::SceneLibrary>().enterPage(lifetime(), {"room"});
    app().G.nowPage = "openspace";
    app().G.openspace_id = kSid;
    http().serve("/voice.wav", test::toneWav(1.2));
  }

  void openList(const Json& firstPage) {
    get<core::SceneLibrary>().gotoScene(AllCommentList::kName,
                                        Json::object({{"sid", kSid.text()}}));
    http().last(kPage).reply(firstPage);
    settle();
  }
};

TEST_F(CommentList, ShowsWhatItLoadedNewestFirstPagesOlderAndNeverPolls) {
  get<LiveSpaces>().openspaceData[kSid].title = "Tea time";
  openList(page(9, 5));
  EXPECT_EQ(app().G.nowPage, "allCommentList");
  EXPECT_TRUE(shows("Tea time"));
  EXPECT_LT(find("c9").contentBounds().y, find("c5").contentBounds().y);
  EXPECT_EQ(http().last(kPage).field("sid"), "7");

  drag({320, 700}, {0, -600});
  drag({320, 700}, {0, -400});
  EXPECT_EQ(http().last(kPage).field("max_id"), "5");
  http().last(kPage).reply(page(4, 3));
  wait(15000);
  EXPECT_TRUE(shows("c3"));
  EXPECT_EQ(http().count("/openspace/polling.php"), 0);
  EXPECT_EQ(http().count("/openspace/user_status.php"), 0);

  // Leaving takes the list's posting bar out of the posts that follow.
  EXPECT_FALSE(get<recording::PostComment>().postingAction.empty());
  back();
  settle();
  EXPECT_EQ(scene(), "room");
  EXPECT_TRUE(get<recording::PostComment>().postingAction.empty());
}

// Older pages come in under the last comment, in their order.
TEST_F(CommentList, OlderPagesComeInUnderTheLastComment) {
  openList(page(9, 8));
  drag({320, 700}, {0, -600});
  http().last(kPage).reply(page(7, 2));
  settle();
  EXPECT_GT(find("c7").contentBounds().y, find("c8").contentBounds().bottom());
  EXPECT_GT(find("c2").contentBounds().y, find("c7").contentBounds().bottom());
}

TEST_F(CommentList, TheReplyToolsShowOnlyWhileAReplyIsMade) {
  openList(page(2, 1));
  EXPECT_FALSE(shows("textVoiceBtn.png"));
  tap(test::nth(0, "icon/reply.png"));
  waitFor("ReplyComment");
  EXPECT_TRUE(shows("textVoiceBtn.png"));
  EXPECT_TRUE(shows("recordingBtn.png"));
  back();
  settle();
  EXPECT_FALSE(shows("ReplyComment"));
  EXPECT_FALSE(shows("textVoiceBtn.png"));
  EXPECT_EQ(scene(), AllCommentList::kName);
}

TEST_F(CommentList, ASpaceWithoutATitleHasAnEmptyTitleBar) {
  openList(page(1, 1));
  EXPECT_TRUE(shows("c1"));
  back();
  settle();
  EXPECT_EQ(scene(), "room");
}

// The title is cut to 480 as measured at 30; the back button's area is 120 wide and reaches 10
// below the bar.
TEST_F(CommentList, TheTitleAndTheBackButtonKeepTheirMeasures) {
  const std::string title(80, 'w');
  get<LiveSpaces>().openspaceData[kSid].title = title;
  openList(page(1, 1));
  EXPECT_TRUE(shows(core::textTruncate(app(), title, "...", 480, 30, true)));
  tap({115, SH + 95});
  settle();
  EXPECT_EQ(scene(), "room");
}

}  // namespace
}  // namespace vx::openspace

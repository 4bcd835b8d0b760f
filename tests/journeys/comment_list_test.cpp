// The list of all comments of an open space, answered in each of its three ways.
#include "core/scene_library.h"
#include "openspace/comment_list/all_comment_list.h"
#include "openspace/room/room_scene.h"
#include "support/journey_posts.h"

namespace vx::test {
namespace {

constexpr char kReply[] = "icon/reply.png";

TEST_F(JourneyTest, TheListOfAllCommentsIsAnsweredByVoiceStampAndTextVoice) {
  Phone& ann = newUser("Ann");
  const Account eve = newAccount("Eve");
  const std::string sid =
      post(eve, "/openspace/create.php", {{"title", "Tea"}, {"type", "3"}})["sid"].textOr();
  std::vector<std::string> comments;
  for (int i = 0; i < 3; ++i) {
    comments.push_back(
        post(eve, "/openspace/post.php",
             {{"sid", sid}, {"type", "0"}, {"status", uploadVoice(*this, eve, 1)}})["tweet_id"]
            .textOr());
  }
  const auto newest = [&] {
    return post(eve, "/openspace/get_tweets_desc2.php", {{"sid", sid}})["tweets"].at(0);
  };
  ann.openLink("voxiro://open?page=openspace&status=" + sid);
  ann.waitForScene(openspace::RoomScene::kName);
  ann.settle();
  // As the room's details open it.
  ann.get<core::SceneLibrary>().gotoScene(openspace::AllCommentList::kName,
                                          Json::object({{"sid", sid}}));
  ann.waitForScene(openspace::AllCommentList::kName);
  ann.waitUntil([&] { return ann.count(kReply) == 3; });
  ann.waitFor("Tea");

  struct Way {
    const char* name;
    int type;
    Action post;
  };
  const Way ways[] = {
      {"voice", 0, [&] { ann.hold("recordingBtn.png", 2000); }},
      {"stamp", 1,
       [&] {
         ann.tap("Images/stampBtn.png");
         ann.tap("stamp-bird_tab.png");
         ann.tap("en-stamp-bird_thanks-thumbnail.png");
         ann.tap("Post");
       }},
      {"text voice", 0,
       [&] {
         ann.tap("textVoiceBtn.png");
         ann.settle();
         ann.type("Hello");
         ann.tap("Post");
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    const std::string before = newest()["tweet_id"].textOr();
    ann.tap(nth(0, kReply));
    ann.waitFor("textVoiceBtn.png");
    way.post();
    waitUntil([&] { return newest()["tweet_id"].textOr() != before; });
    EXPECT_EQ(newest()["type"].intOr(), way.type);
    EXPECT_EQ(newest()["user_id"].textOr(), ann.uid());
    EXPECT_EQ(newest()["reply_to"].textOr(), comments.back());
    ann.waitUntilGone("textVoiceBtn.png");
    ann.waitUntilGone("toast");
  }
  ann.back();
  ann.waitForScene(openspace::RoomScene::kName);
}

}  // namespace
}  // namespace vx::test

// Where an open space's column differs from a group's, whose tests cover what the two share.
#include "openspace/openspace_cache.h"
#include "openspace/post_list/openspace_post_list.h"
#include "recording/post_comment.h"
#include "support/media.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

using openspace::OpenspaceCache;
using openspace::OpenspacePostList;
using openspace::OsRightArea;

constexpr auto kPoll = "/openspace/polling.php";
constexpr auto kPage = "/openspace/get_tweets_desc2.php";
constexpr SpaceId kSid{30};

class OpenspaceColumn : public AppTest {
 protected:
  OpenspaceColumn() {
    signIn();
    app().G.nowPage = "tweet";
    app().G.openspace_id = kSid;
    http().reply(kPage, R"({"tweets":[],"max_id":""})");
    const Group panel = page_.newGroup().at({420, 200});
    list_ = page_.attach<OpenspacePostList>(app(), page_);
    list_->setSpace(kSid, panel.attach<OsRightArea>(app(), panel, OsRightArea::Background::panel));
    list_->alertLimitOfComment.set(lifetime(), [this] { list_->alertPopup(); });
    list_->limitOfComment.set(lifetime(), [this] { list_->limitPopup(page_); });
    list_->firstTimeRequest();
    list_->pollingStart();
    wait(50);
  }

  void poll(const Reply& reply) {
    http().last(kPoll).reply(reply);
    wait(400);
  }

  const Group page_ = stage().sceneLayer().newGroup();
  Ref<OpenspacePostList> list_;
};

TEST_F(OpenspaceColumn, CountsPostsButNotAdsAndDrawsEveryone) {
  bool loaded = false;
  EXPECT_EQ(list_->getInfo([&] { loaded = true; }), nullptr);
  http().last("/openspace/get_info.php").reply(R"({"sid":30,"comment_count":5})");
  ASSERT_TRUE(loaded);

  const std::vector<Json> users(10, Json::object({{"uid", 2}, {"status", "leave"}}));
  poll(Json::parse(R"({"tweets":[{"tweet_id":3,"type":-1},{"tweet_id":2},{"tweet_id":1}]})")
           .with("users", Json::array(users)));
  EXPECT_EQ(list_->getInfo({})->comment_count, 7);
  EXPECT_EQ(count("presentUser"), 10);
  EXPECT_FALSE(shows("absent"));
  list_->deleteComment(PostId(2));
  EXPECT_EQ(get<OpenspaceCache>().data[kSid].comment_count, 6);
}

TEST_F(OpenspaceColumn, NewerPostsFollowEachAnswersCursorAndTheListCanBeTakenAway) {
  const Group other = page_.newGroup();
  const auto fresh = other.attach<OpenspacePostList>(app(), other);
  fresh->setSid(kSid);
  fresh->getNewestSpaces();
  EXPECT_EQ(http().count(kPage), 1) << "nothing is asked before the first page";

  get<OpenspaceCache>().data[kSid].comment_count = 0;
  http().replyOnce(kPage, R"({"tweets":[{"tweet_id":5,"type":"1","user_id":2}],"since_id":"5"})");
  list_->getNewestSpaces();
  SentRequest& first = http().last(kPage);
  expectFieldOrder(first, {"token", "uid", "language", "sid", "since_id"});
  EXPECT_EQ(first.field("since_id"), "0");
  EXPECT_FALSE(first.has("max_id"));
  wait(400);
  EXPECT_EQ(get<OpenspaceCache>().data[kSid].comment_count, 1);
  list_->getNewestSpaces();
  EXPECT_EQ(http().last(kPage).field("since_id"), "5");

  list_->removeCommentData();
  settle();
  EXPECT_FALSE(page_);
  EXPECT_FALSE(list_);
}

TEST_F(OpenspaceColumn, ARowOfAGroupsUsersShowsThreeAndDimsAllButTheUser) {
  http().serve("/face.png", png());
  const Group strip = page_.newGroup();
  const auto presence = strip.attach<OsRightArea>(app(), strip, OsRightArea::Background::image);
  const Group row = presence->loginUsers2(SpaceId(40));
  EXPECT_TRUE(row);
  SentRequest& request = http().last("/closespace/polling.php");
  expectFieldOrder(request, {"token", "uid", "language", "sid"});
  EXPECT_EQ(request.field("sid"), "40");

  std::vector<Json> users;
  for (const UserId uid : {app().userInfoData.id, UserId(2), UserId(3), UserId(4)}) {
    users.push_back(
        Json::object({{"uid", uid.text()}, {"userimage", "http://server.test/face.png"}}));
  }
  request.reply(Json::object({{"users", Json::array(users)}}));
  settle();
  EXPECT_EQ(count("rowUser"), 3);
  EXPECT_EQ(count("absent"), 2);
}

TEST_F(OpenspaceColumn, TellsOfThePostLimitOnce) {
  for (int i = 0; i < 2; ++i) poll(R"({"unable_to_post":2,"comment_count":190})");
  EXPECT_EQ(count("10 posts until the limit"), 1);
  EXPECT_TRUE(shows("Post limit: 200"));
  for (int i = 0; i < 2; ++i) poll(R"({"unable_to_post":1})");
  EXPECT_EQ(count("PostLimitReached"), 1);
}

TEST_F(OpenspaceColumn, ThePollWaitsAfterAFailureOrAPauseAndEndsForAnotherSpace) {
  poll(Reply::httpError(500));
  EXPECT_EQ(http().count(kPoll), 1);
  wait(650);
  EXPECT_EQ(http().count(kPoll), 2);

  list_->pollingPause();
  poll("{}");
  EXPECT_EQ(http().count(kPoll), 2);
  list_->pollingResume();
  wait(20);
  EXPECT_EQ(http().count(kPoll), 3);

  app().G.openspace_id = SpaceId(31);
  poll(R"({"users":[{"uid":2}]})");
  EXPECT_EQ(http().count(kPoll), 3);
  EXPECT_FALSE(shows("presentUser"));
}

TEST_F(OpenspaceColumn, WhatFollowsAMergeRunsAfterEveryPageThatCameUntilItsOwnerGoes) {
  Scope owner;
  int runs = 0;
  app().G.postEndedAction.add(owner, [&] { ++runs; });
  poll(R"({"tweets":[]})");
  poll(R"({"tweets":[{"tweet_id":4,"type":2,"user_id":2,"user_name":"Newer"}]})");
  EXPECT_TRUE(shows("Newer"));
  EXPECT_EQ(runs, 2) << "also after a merge that kept nothing";

  list_->moreRequest();
  http().last(kPage).reply(Reply::httpError(500));
  wait(5000);
  EXPECT_EQ(runs, 2) << "a page that failed merges nothing";
  list_->moreRequest();
  http().last(kPage).reply(R"({"tweets":[{"tweet_id":4,"type":2,"user_id":2}],"max_id":""})");
  EXPECT_EQ(runs, 3);

  owner.end();
  poll(R"({"tweets":[]})");
  EXPECT_EQ(runs, 3);
}

TEST_F(OpenspaceColumn, APostingBarGoesWithItsList) {
  auto& pipeline = get<recording::PostComment>();
  list_->postingBar(page_);
  EXPECT_FALSE(pipeline.postingAction.empty());
  page_.removeSelf();
  settle();
  EXPECT_TRUE(pipeline.postingAction.empty());
  EXPECT_FALSE(pipeline.failAction);
  pipeline.postingActionStart();
}

}  // namespace
}  // namespace vx::test

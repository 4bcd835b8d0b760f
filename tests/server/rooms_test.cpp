#include "server/spaces_fixture.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::Contains;

// Open spaces and groups must behave alike.
class RoomTest : public SpacesTest, public testing::WithParamInterface<bool> {
 protected:
  std::future<Json> heldPoll(const Account& user) {
    return held(user, room_.folder + "polling.php", {{"sid", sid_}});
  }

  static std::string statusOf(const Account& user, const Json& reply) {
    for (const Json& present : reply["users"]) {
      if (present["uid"] == user.uid) return present["status"];
    }
    return "absent";
  }

  const bool isGroup_ = GetParam();
  const RoomPaths room_ = isGroup_ ? kGroupRoom : kOpenRoom;
  const Json sid_ = isGroup_ ? groupOfAnnAndBob() : openSpace(ann_);
  // A group's panel keeps the faces of those who went.
  const std::string gone_ = isGroup_ ? "leave" : "absent";
};

INSTANTIATE_TEST_SUITE_P(, RoomTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Group" : "Open"; });

TEST_P(RoomTest, AHeldPollFollowsAnotherUsersVisit) {
  const Json first = enter(ann_, room_, sid_);
  EXPECT_EQ(first["tweets"], Json::array());
  EXPECT_EQ(statusOf(ann_, first), "wait");
  for (const char* flag : {"is_pastlog", "is_random_pastlog", "is_ended", "unable_to_post"}) {
    EXPECT_FALSE(first.contains(flag)) << flag;
  }

  auto reply = heldPoll(ann_);
  enter(bob_, room_, sid_);
  EXPECT_EQ(statusOf(bob_, reply.get()), "wait");

  reply = heldPoll(ann_);
  report(bob_, room_, sid_, "recording");
  EXPECT_EQ(statusOf(bob_, reply.get()), "recording");

  reply = heldPoll(ann_);
  const Json id = say(bob_, room_, sid_);
  const Json tweets = reply.get()["tweets"];
  ASSERT_EQ(column(tweets, "tweet_id"), listOf(id));
  EXPECT_EQ(tweets[0]["reply_to"], "0");
  EXPECT_EQ(tweets[0]["favorited"], false);
  EXPECT_EQ(get(tweets[0]["status"]).status, 200);

  reply = heldPoll(ann_);
  report(bob_, room_, sid_, "leave");
  EXPECT_EQ(statusOf(bob_, reply.get()), gone_);
}

TEST_P(RoomTest, PresenceEndsByTimeOutAndAStragglingPollDoesNotRenewIt) {
  enter(bob_, room_, sid_);
  server_->clock().advance(20s);
  EXPECT_EQ(statusOf(bob_, enter(ann_, room_, sid_)), gone_);

  EXPECT_EQ(statusOf(bob_, enter(bob_, room_, sid_)), "wait");
  report(bob_, room_, sid_, "leave");
  EXPECT_EQ(statusOf(bob_, poll(bob_, room_, sid_)), gone_);
}

TEST_P(RoomTest, APollOfAnEarlierVisitUsesUpNoPosts) {
  enter(ann_, room_, sid_);
  auto stale = heldPoll(ann_);
  page(ann_, room_, sid_);
  const Json id = say(bob_, room_, sid_);
  EXPECT_EQ(stale.get()["tweets"], Json::array());
  EXPECT_EQ(column(poll(ann_, room_, sid_)["tweets"], "tweet_id"), listOf(id));
}

TEST_P(RoomTest, NeitherALostReplyNorARestartLeavesAGap) {
  enter(ann_, room_, sid_);
  const Json lost = say(bob_, room_, sid_);
  poll(ann_, room_, sid_);
  const Json second = say(bob_, room_, sid_);
  restart();
  EXPECT_EQ(column(poll(ann_, room_, sid_)["tweets"], "tweet_id"), listOf(second, lost));
  const Json third = say(bob_, room_, sid_);
  EXPECT_EQ(column(poll(ann_, room_, sid_)["tweets"], "tweet_id"), listOf(third, second));
}

TEST_P(RoomTest, PagesRunBackWithoutRepeats) {
  EXPECT_EQ(page(ann_, room_, sid_)["max_id"], "");
  Json all = Json::array();
  for (int i = 0; i < 25; ++i) all.insert(all.begin(), say(bob_, room_, sid_));
  EXPECT_EQ(page(ann_, room_, sid_, {{"max_id", ""}})["tweets"], Json::array());

  Json seen = Json::array();
  for (Json reply = page(ann_, room_, sid_); !reply["tweets"].empty();
       reply = page(ann_, room_, sid_, {{"max_id", reply["max_id"]}})) {
    for (const Json& tweet : reply["tweets"]) seen.push_back(tweet["tweet_id"]);
  }
  EXPECT_EQ(seen, all);
  EXPECT_EQ(column(page(ann_, room_, sid_, {{"since_id", all[1]}})["tweets"], "tweet_id"),
            listOf(all[0]));
}

TEST_P(RoomTest, RepliesFormAThreadThatSurvivesADeletion) {
  const Json question = say(ann_, room_, sid_);
  const Json answer = say(bob_, room_, sid_, {{"reply_to", question}});
  EXPECT_THAT(notices(ann_), Contains(isGroup_ ? "closespace_reply " + sid_.dump()
                                               : "openspace_reply " + answer.dump()));
  const Json thanks = say(ann_, room_, sid_, {{"reply_to", answer}});
  const auto thread = [&] {
    return column(ok(bob_, room_.folder + "get_reply_comment.php", {{"mid", thanks}})["tweets"],
                  "tweet_id");
  };
  EXPECT_EQ(thread(), listOf(answer, question));
  EXPECT_EQ(page(bob_, room_, sid_)["tweets"][0]["reply_tweet"]["tweet_id"], answer);

  EXPECT_EQ(refusal(bob_, room_.folder + "delete.php", {{"tweet_id", question}}), "not your post");
  ok(ann_, room_.folder + "delete.php", {{"tweet_id", question}});
  EXPECT_EQ(thread(), listOf(answer));
  EXPECT_FALSE(page(bob_, room_, sid_)["tweets"][1].contains("reply_tweet"));
}

}  // namespace
}  // namespace server

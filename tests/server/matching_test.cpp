#include "server/spaces_fixture.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr char kSearch[] = "/matching/match_polling.php";

class MatchingTest : public SpacesTest {
 protected:
  // Does what both apps do from the search to the room, and returns Bob's check.
  Json matchAnnAndBob() {
    auto waiting = held(ann_, kSearch);
    const Json id = ok(bob_, kSearch)["matching_id"];
    EXPECT_EQ(waiting.get()["matching_id"], id);
    EXPECT_EQ(refusal(cat_, "/matching/check.php", {{"matching_id", id}}), "no match");
    Json match;
    for (const Account& user : {ann_, bob_}) {
      match = ok(user, "/matching/check.php", {{"matching_id", id}});
      ok(user, "/matching/cancel.php");
      EXPECT_FALSE(enter(user, kOpenRoom, match["space_id"]).contains("is_random_pastlog"));
    }
    return match;
  }
};

TEST_F(MatchingTest, TwoSearchersGetAPrivateRoomThatRunsOut) {
  const Json match = matchAnnAndBob();
  const Json sid = match["space_id"];
  EXPECT_EQ(listOf(match["user"]["username"], match["limit_time"], match["event_time"]),
            listOf("Ann", 900, listOf(600, 300, 180)));
  EXPECT_EQ(refusal(cat_, "/openspace/polling.php", {{"sid", sid}}), "space not found");
  EXPECT_THAT(column(ok(ann_, "/openspace/new_spaces.php")["spaces"], "sid"),
              testing::Not(testing::Contains(sid)));
  say(ann_, kOpenRoom, sid);

  // Whoever's clock runs out first has not walked out on the other.
  server_->clock().advance(901s);
  report(ann_, kOpenRoom, sid, "leave");
  EXPECT_FALSE(poll(bob_, kOpenRoom, sid).contains("is_random_pastlog"));
  EXPECT_EQ(refusal(bob_, "/openspace/post.php", {{"sid", sid}}), "space ended");
  server_->clock().advance(10s);
  EXPECT_EQ(poll(bob_, kOpenRoom, sid)["is_pastlog"], true);
}

TEST_F(MatchingTest, LeavingEarlyEndsTheTalkForThePartner) {
  const Json sid = matchAnnAndBob()["space_id"];
  auto reply = held(bob_, "/openspace/polling.php", {{"sid", sid}});
  report(ann_, kOpenRoom, sid, "leave");
  EXPECT_EQ(reply.get()["is_random_pastlog"], true);
}

TEST_F(MatchingTest, CancelledAndBlockedUsersAreNotMatched) {
  auto cancelled = held(ann_, kSearch);
  ok(ann_, "/matching/cancel.php");
  EXPECT_FALSE(cancelled.get().contains("matching_id"));

  server_->transact([&](const World& world) { block(world, bob_.uid, cat_.uid); });
  auto bob = held(bob_, kSearch);
  auto cat = held(cat_, kSearch);
  server_->clock().advance(30s);
  EXPECT_FALSE(bob.get().contains("matching_id"));
  EXPECT_FALSE(cat.get().contains("matching_id"));
}

}  // namespace
}  // namespace server

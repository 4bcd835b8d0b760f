// Calling followers into an open space.
#include "server/spaces_fixture.h"
#include "server/util/text.h"

namespace server {
namespace {

using KnockTest = SpacesTest;

std::string usersField(const Json& uids) { return urlEncode(uids.dump()); }

TEST_F(KnockTest, FollowersAreCalledAsNoticesWithinTheDaysAllowance) {
  server_->transact([&](const World& world) { follow(world, bob_.uid, ann_.uid); });
  const Json sid = openSpace(ann_);
  const Json listed = ok(ann_, "/knock/get_knock_users.php", {{"page", 1}});
  ASSERT_EQ(listed["users"].size(), 1U);
  EXPECT_EQ(listed["users"][0]["uid"], bob_.uid);
  EXPECT_EQ(listed["next_page"], 0);
  EXPECT_EQ(listed["limit_of_day"], 10);

  const auto knock = [&](const Json& users, const std::string& message = "Come%21") {
    return post(ann_, "/knock/knock.php",
                {{"sid", sid}, {"users", usersField(users)}, {"message", message}});
  };
  const Json sent = knock(Json::array({bob_.uid}));
  EXPECT_EQ(sent["result"], "success") << sent;
  EXPECT_EQ(sent["limit_of_day"], 9);
  const Json notice =
      ok(bob_, "/notification/get_private_notifications.php")["notifications"].at(0);
  EXPECT_EQ(notice["type"], "knock");

  // Refusals: nobody, a stranger, too many for the day, no message, an ended space.
  EXPECT_EQ(knock(Json::array())["reason"], "not_selected");
  EXPECT_EQ(knock(Json::array({cat_.uid}))["reason"], "not a follower");
  EXPECT_EQ(knock(Json::array({bob_.uid}), "")["reason"], "missing message");
  server_->transact([&](const World& world) {
    for (int i = 0; i < 9; ++i) {
      world.db.run(
          "INSERT INTO knocks (user_id, target_id, space_id, created_at)"
          " VALUES (?, ?, 0, ?)",
          ann_.uid, bob_.uid, world.now());
    }
  });
  EXPECT_EQ(knock(Json::array({bob_.uid}))["reason"], "over_the_limit");
  openSpace(ann_, "Later");
  EXPECT_EQ(knock(Json::array({bob_.uid}))["reason"], "space not found");
}

}  // namespace
}  // namespace server

#include "server/model/users.h"
#include "server/spaces_fixture.h"

namespace server {
namespace {

using testing::ElementsAre;

class GroupSpacesTest : public SpacesTest {
 protected:
  Json unread(const Account& user) {
    return ok(user, "/notification/get_closespace_badge.php")["closespace_unread"];
  }
  Json joined(const Account& user) { return ok(user, "/closespace/joined_spaces.php")["spaces"]; }
};

TEST_F(GroupSpacesTest, OutsidersReachNothingThroughEitherFamilyOfPaths) {
  const Json sid = groupOfAnnAndBob();
  const Json id = say(ann_, kGroupRoom, sid);
  const Form form = {{"sid", sid}, {"tweet_id", id}, {"mid", id}, {"status", "wait"}};
  for (const RoomPaths& room : {kOpenRoom, kGroupRoom}) {
    for (const std::string& name : std::vector<std::string>{
             room.page, room.status, "get_info.php", "polling.php", "post.php", "delete.php",
             "favorite.php", "get_reply_comment.php", "push_setting.php"}) {
      EXPECT_THAT(refusal(cat_, room.folder + name, form), testing::EndsWith("not found")) << name;
    }
  }
  EXPECT_EQ(refusal(cat_, "/closespace/lim_candidates.php", form), "space not found");
  EXPECT_EQ(invite(cat_, sid, cat_.uid)["reason"], "space not found");
  EXPECT_EQ(ok(cat_, "/openspace/selected_spaces.php", form)["spaces"], Json::array());
  // A reply would carry the answered post along.
  EXPECT_EQ(refusal(cat_, "/openspace/post.php", {{"sid", openSpace(cat_)}, {"reply_to", id}}),
            "invalid reply_to");

  ok(bob_, "/closespace/leave.php", form);
  EXPECT_EQ(refusal(bob_, "/closespace/get_tweets_desc.php", form), "space not found");
  ok(ann_, "/closespace/leave.php", form);
  EXPECT_EQ(joined(ann_), Json::array());
}

TEST_F(GroupSpacesTest, PostsAreUnreadAndToldOnlyWhileAMemberIsAway) {
  const Json sid = groupOfAnnAndBob();
  say(ann_, kGroupRoom, sid);
  ok(bob_, "/closespace/push_destroy.php", {{"sid", sid}});
  say(ann_, kGroupRoom, sid);
  ok(bob_, "/closespace/push_setting.php", {{"sid", sid}});
  EXPECT_EQ(listOf(unread(ann_), unread(bob_)), listOf(0, 2));
  const Json cell = joined(bob_)[0];
  EXPECT_EQ(listOf(cell["title"], cell["unread_num"], cell["member_count"], cell["is_message"]),
            listOf("Ann", 2, 2, false));

  enter(bob_, kGroupRoom, sid);
  say(ann_, kGroupRoom, sid);
  poll(bob_, kGroupRoom, sid);
  EXPECT_EQ(unread(bob_), 0);
  EXPECT_THAT(notices(bob_),
              ElementsAre("closespace_invite " + sid.dump(), "closespace_post " + sid.dump()));

  auto leftOver = held(bob_, "/closespace/polling.php", {{"sid", sid}});
  ok(bob_, "/closespace/go_out.php", {{"sid", sid}});
  say(ann_, kGroupRoom, sid);
  leftOver.get();
  EXPECT_EQ(unread(bob_), 1);
}

TEST_F(GroupSpacesTest, InvitationsTakeRelatedUsersUpToTheLimit) {
  const Json sid = groupOfAnnAndBob();
  EXPECT_EQ(invite(ann_, sid, cat_.uid)["reason"], "without follow");
  std::string fans;
  server_->transact([&](const World& world) {
    for (int i = 0; i < 18; ++i) {
      const Id fan = createUser(world, {.username = "Fan"});
      follow(world, fan, ann_.uid);
      fans += std::to_string(fan) + ",";
    }
    follow(world, ann_.uid, cat_.uid);
  });
  const Json candidates = ok(ann_, "/closespace/lim_candidates.php", {{"sid", sid}});
  EXPECT_EQ(listOf(candidates["users"].size(), candidates["user_num"], candidates["user_limit"]),
            listOf(19, 2, 20));
  EXPECT_EQ(
      ok(ann_, "/closespace/lim_candidates.php", {{"last_id", candidates["last_id"]}})["users"],
      Json::array());

  const Json refused = invite(ann_, sid, fans + std::to_string(cat_.uid));
  EXPECT_EQ(listOf(refused["reason"], refused["user_num"]), listOf("too much", 21));
  EXPECT_EQ(invite(ann_, sid, fans + std::to_string(bob_.uid))["space_info"]["member_count"], 20);
}

TEST_F(GroupSpacesTest, ADirectMessageNeedsMutualFollowsIsReusedAndStaysBetweenTwo) {
  server_->transact([&](const World& world) { follow(world, ann_.uid, cat_.uid); });
  EXPECT_EQ(refusal(ann_, "/message/send.php", {{"target_uid", cat_.uid}}), "without follow");

  befriend(ann_.uid, bob_.uid);
  const Json sid = ok(ann_, "/message/send.php", {{"target_uid", bob_.uid}})["sid"];
  EXPECT_EQ(ok(bob_, "/message/send.php", {{"target_uid", ann_.uid}})["sid"], sid);
  say(ann_, kGroupRoom, sid);
  EXPECT_THAT(notices(bob_), ElementsAre("message " + sid.dump()));
  EXPECT_EQ(ok(bob_, "/closespace/get_info.php", {{"sid", sid}})["is_message"], true);

  const Json trio = invite(ann_, sid, cat_.uid)["sid"];
  EXPECT_NE(trio, sid);
  EXPECT_EQ(column(joined(cat_), "title"), listOf("Ann, Bob"));
  EXPECT_EQ(page(cat_, kGroupRoom, trio)["tweets"], Json::array());
}

TEST_F(GroupSpacesTest, ALinkNamesItsOpenSpaceAndSaysWhenThatHasEnded) {
  const Json sid = groupOfAnnAndBob();
  const Json linked = openSpace(cat_);
  EXPECT_EQ(refusal(ann_, "/closespace/post.php", {{"sid", sid}, {"type", 4}, {"status", sid}}),
            "space not found");
  ok(ann_, "/closespace/post.php", {{"sid", sid}, {"type", 4}, {"status", linked}});
  const Json link = page(bob_, kGroupRoom, sid)["tweets"][0];
  EXPECT_EQ(listOf(link["status"], link["space_name"]), listOf(linked.dump(), "Tea"));
  EXPECT_FALSE(link.contains("space_pastlog_date"));
  openSpace(cat_);
  EXPECT_TRUE(page(bob_, kGroupRoom, sid)["tweets"][0].contains("space_pastlog_date"));
}

TEST_F(GroupSpacesTest, AnyMemberRenamesRestylesAndPicturesTheGroupForAll) {
  const Json sid = groupOfAnnAndBob();
  const Json before = ok(bob_, "/closespace/get_info.php", {{"sid", sid}});
  EXPECT_EQ(before["title"], "Ann");
  EXPECT_NE(before["style_name"], "");
  const Json members = ok(bob_, "/closespace/users.php", {{"sid", sid}})["users"];
  EXPECT_EQ(column(members, "name"), listOf("Ann", "Bob"));
  EXPECT_TRUE(members[0]["userimage"].get<std::string>().starts_with("http"));

  const auto update = [&](const Account& user, Form more) {
    // Of a field sent twice the first counts.
    more.insert(more.end(), {{"sid", sid}, {"title", "Hikers%20club"}, {"type", 1}});
    return post(user, "/closespace/update.php", more);
  };
  // The face that the group goes by comes back unchanged and stays the members' own.
  const Json kept = update(bob_, {{"detail", "Tents"}, {"icon", before["icon"]}});
  EXPECT_EQ(kept["result"], "success");
  EXPECT_EQ(kept["spaces"][0]["title"], "Hikers club");
  EXPECT_NE(ok(ann_, "/closespace/get_info.php", {{"sid", sid}})["icon"], before["icon"]);

  const Json icon =
      ok(bob_, "/upload/groupspace_icon.php", {{"data", get(uploadPicture(bob_)).body}});
  const Json background =
      ok(bob_, "/upload/bg_upload.php", {{"data", get(uploadPicture(bob_)).body}});
  ok(bob_, "/closespace/update.php",
     {{"sid", sid},
      {"title", "Hikers"},
      {"type", 0},
      {"icon", icon["url"]},
      {"bgi", background["url"]},
      {"index_bgi", background["indexUrl"]}});
  const Json after = ok(ann_, "/closespace/get_info.php", {{"sid", sid}});
  EXPECT_EQ(listOf(after["title"], after["detail"], after["type"], after["icon"], after["bgi"]),
            listOf("Hikers", "Tents", 0, icon["url"], background["url"]));
  // Saved again as loaded, the own pictures stay.
  ok(ann_, "/closespace/update.php",
     {{"sid", sid},
      {"title", "Hikers"},
      {"type", 0},
      {"detail", ""},
      {"icon", after["icon"]},
      {"bgi", after["bgi"]},
      {"index_bgi", after["index_bgi"]}});
  EXPECT_EQ(ok(bob_, "/closespace/get_info.php", {{"sid", sid}})["detail"], "");

  EXPECT_EQ(update(ann_, {{"title", "%20"}})["reason"], "missing title");
  EXPECT_EQ(update(ann_, {{"title", std::string(51, 'x')}})["reason"], "title too long");
  EXPECT_EQ(update(ann_, {{"type", 999}})["reason"], "style not found");
  EXPECT_EQ(update(ann_, {{"icon", "http://elsewhere.test/a.png"}})["reason"], "invalid icon");
  EXPECT_EQ(update(cat_, {})["reason"], "space not found");
  EXPECT_EQ(refusal(cat_, "/closespace/users.php", {{"sid", sid}}), "space not found");

  ok(bob_, "/closespace/leave.php", {{"sid", sid}});
  EXPECT_EQ(refusal(bob_, "/closespace/leave.php", {{"sid", sid}}), "space not found");
  EXPECT_EQ(update(bob_, {})["reason"], "space not found");
}

}  // namespace
}  // namespace server

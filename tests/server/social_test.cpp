// Profiles, follows, blocks and reports.
#include "server/fixture.h"
#include "server/model/relations.h"
#include "server/model/users.h"

namespace server {
namespace {

using testing::Contains;
using testing::Not;

class SocialTest : public ServerTest {
 protected:
  Json profile(const Account& viewer, const Account& shown) {
    return ok(viewer, "/users/show.php", {{"my_uid", viewer.uid}, {"uid", shown.uid}})
        .at("profile");
  }
  std::string tryFollow(const Account& user, const Json& targets) {
    return refusal(user, "/friendships/create.php", {{"my_uid", user.uid}, {"uid", targets}});
  }

  Account ann_ = signUp("Ann");
  Account bob_ = signUp("Bob");
};

TEST_F(SocialTest, AFollowIsANumberInProfilesAndABooleanInRows) {
  EXPECT_EQ(tryFollow(ann_, bob_.uid), "");
  EXPECT_EQ(tryFollow(ann_, bob_.uid), "");
  EXPECT_EQ(profile(ann_, bob_)["following"], 1);
  EXPECT_EQ(profile(ann_, bob_)["followers_count"], 1);
  Json row = ok(ann_, "/friendships/following.php", {{"target_uid", ann_.uid}})["users"][0];
  EXPECT_EQ(row["following"], true);
  EXPECT_EQ(get(row["userimage"]).status, 200);

  ok(ann_, "/friendships/destroy.php", {{"my_uid", ann_.uid}, {"uid", bob_.uid}});
  EXPECT_EQ(profile(ann_, bob_)["following"], 0);
  EXPECT_EQ(refusal(ann_, "/friendships/create.php", {{"my_uid", bob_.uid}, {"uid", ann_.uid}}),
            "invalid token");
}

TEST_F(SocialTest, FollowAllSkipsWhoCannotBeFollowed) {
  EXPECT_EQ(tryFollow(ann_, ann_.uid), "not another user");
  EXPECT_EQ(tryFollow(ann_, "1,x"), "invalid uid");
  EXPECT_EQ(tryFollow(ann_, "1,9999,2," + std::to_string(ann_.uid)), "");
  EXPECT_EQ(profile(ann_, ann_)["follow_count"], 2);

  const Json recommended = column(ok(ann_, "/friendships/recommend.php")["users"], "uid");
  EXPECT_THAT(recommended, Contains(bob_.uid));
  EXPECT_THAT(recommended, Not(Contains(testing::AnyOf(1, 2, ann_.uid))));
  Json trends = ok(ann_, "/friendships/recommend.php", {{"category", 1}})["users"];
  EXPECT_EQ(trends[1]["users"][0]["uid"], bob_.uid);
}

TEST_F(SocialTest, PagingSkipsNobodyWhenTheListChangesMeanwhile) {
  std::vector<Id> fans;
  server_->transact([&](const World& world) {
    for (int i = 0; i < 22; ++i) {
      follow(world, fans.emplace_back(createUser(world, {.username = "Fan"})), bob_.uid);
    }
  });
  Json first = ok(ann_, "/friendships/followers.php", {{"target_uid", bob_.uid}});
  EXPECT_EQ(first["followers"], 22);
  server_->transact([&](const World& world) { unfollow(world, fans.back(), bob_.uid); });
  Json second = ok(ann_, "/friendships/followers.php",
                   {{"target_uid", bob_.uid}, {"page", first["next_page"]}});
  EXPECT_EQ(column(second["users"], "uid"), Json({fans[1], fans[0]}));
  EXPECT_EQ(second["next_page"], 0);
}

TEST_F(SocialTest, ABlockPartsBothUsersUntilItIsLifted) {
  ok(bob_, "/timeline/update.php", {{"type", 2}, {"status", uploadPicture(bob_)}});
  tryFollow(ann_, bob_.uid);
  ok(bob_, "/block/add_list.php", {{"target_uid", ann_.uid}});

  EXPECT_EQ(column(ok(bob_, "/block/get_list.php")["users"], "uid"), Json::array({ann_.uid}));
  EXPECT_EQ(profile(ann_, bob_)["following"], 0);
  EXPECT_EQ(profile(ann_, bob_)["pictures"].size(), 0);
  EXPECT_EQ(tryFollow(ann_, bob_.uid), "blocked");
  EXPECT_EQ(refusal(ann_, "/friendships/followers.php", {{"target_uid", bob_.uid}}), "blocked");
  EXPECT_EQ(ok(bob_, "/friendships/get_selected_users.php", {{"users_id", ann_.uid}})["users"],
            Json::array());

  ok(bob_, "/block/delete_list.php", {{"target_uid", ann_.uid}});
  EXPECT_EQ(tryFollow(ann_, bob_.uid), "");
  EXPECT_EQ(profile(ann_, bob_)["pictures"].size(), 1);
}

TEST_F(SocialTest, AnUpdateChangesOnlyWhatItNames) {
  const std::string icon = uploadPicture(ann_);
  ok(ann_, "/users/update_profile.php",
     {{"username", urlEncode("あん 100%")}, {"profile", "Hi+there"}, {"userimage_url", icon}});
  Json shown = profile(bob_, ann_);
  EXPECT_EQ(shown["username"], "あん 100%");
  EXPECT_EQ(shown["profile"], "Hi there");

  ok(ann_, "/users/update_profile.php",
     {{"profile", ""}, {"userbackground_url", shown["userbackground_url"]}});
  shown = profile(bob_, ann_);
  EXPECT_EQ(shown["username"], "あん 100%");
  EXPECT_EQ(shown["profile"], "");
  EXPECT_EQ(shown["userimage_url"], icon);
  EXPECT_EQ(refusal(bob_, "/users/update_profile.php", {{"userimage_url", icon}}),
            "invalid userimage_url");
}

TEST_F(SocialTest, LightModeIsKeptAndPrivate) {
  for (const int mode : {1, 0}) {
    ok(ann_, "/users/set_light_mode.php", {{"mode", mode}});
    EXPECT_EQ(ok(ann_, "/users/customer_info.php")["profile"]["light_mode"], mode);
  }
  EXPECT_FALSE(profile(bob_, ann_).contains("light_mode"));
}

TEST_F(SocialTest, AThingIsReportedOnce) {
  const auto report = [&](const char* type, std::size_t length) {
    std::string message;
    while (length-- > 0) message += urlEncode("あ");
    return refusal(
        ann_, "/spam/report.php",
        {{"type", type}, {"type_id", bob_.uid}, {"spam_uid", bob_.uid}, {"message", message}});
  };
  EXPECT_EQ(report("user", 501), "message too long");
  EXPECT_EQ(report("user", 500), "");
  EXPECT_EQ(report("user", 0), "already reported");
  EXPECT_EQ(report("timeline_tweet", 0), "");
  EXPECT_EQ(report("weather", 0), "invalid type");
}

}  // namespace
}  // namespace server

#include "server/fixture.h"
#include "server/util/files.h"

namespace server {
namespace {

using testing::HasSubstr;
using testing::Not;
using Accounts = ServerTest;

TEST_F(Accounts, ANewAccountAndItsPostsSurviveARestartOnAnotherPort) {
  const Account ann = signUp("Ann & あん");
  EXPECT_NE(signUp("ann").alias, ann.alias);
  const Id mid = postVoice(ann);
  restart();

  const Json reply = ok(ann, "/users/customer_info.php");
  const Json& profile = reply.at("profile");
  EXPECT_EQ(reply.at("suspension"), 0);
  EXPECT_EQ(profile.at("username"), "Ann & あん");
  EXPECT_EQ(profile.at("status"), "1");
  EXPECT_EQ(profile.at("token"), ann.token);
  EXPECT_EQ(profile.at("tweets_count"), 1);
  EXPECT_EQ(get(profile.at("userimage_url")).status, 200);
  EXPECT_EQ(get(ok(ann, "/timeline/show.php", {{"mid", mid}})["data"]["status"]).status, 200);
}

TEST_F(Accounts, LoginNeedsTheRegisteredPassword) {
  const Account ann = signUp("Ann");
  const auto login = [&](const std::string& alias, const std::string& password) {
    return post("/account/login.php", {{"alias", alias}, {"password", password}});
  };
  const std::string password = "open+sesame 100%";
  EXPECT_EQ(login(ann.alias, "")["result"], "failure");
  EXPECT_EQ(ok(ann, "/account/check_pass.php")["registered"], false);
  EXPECT_EQ(refusal(ann, "/account/register_pass.php", {{"password", "short"}}),
            "password too short");
  ok(ann, "/account/register_pass.php", {{"password", password}});
  EXPECT_EQ(ok(ann, "/account/check_pass.php")["registered"], true);
  EXPECT_EQ(refusal(ann, "/account/register_pass.php", {{"password", "taken over"}}),
            "already registered");

  EXPECT_EQ(login(ann.alias, "taken over")["reason"], "wrong alias or password");
  EXPECT_EQ(login("nobody", password)["reason"], "wrong alias or password");
  const Json profile = login("@" + ann.alias, password).at("profile");
  EXPECT_EQ(profile["uid"], ann.uid);
  ok({.uid = ann.uid, .token = profile["token"]}, "/users/customer_info.php");

  server_.reset();
  const std::string stored = readFile(folder_.path() / "voxiro.sqlite").value();
  EXPECT_THAT(stored, Not(HasSubstr(password)));
  EXPECT_THAT(stored, Not(HasSubstr(ann.token)));
}

TEST_F(Accounts, MoreRecordingTimeComesInStepsUpToACeiling) {
  const Account ann = signUp("Ann");
  EXPECT_EQ(ok(ann, "/mic/add_time.php")["rec_limit"], 60'000);
  for (int i = 0; i < 20; ++i) ok(ann, "/mic/add_time.php");
  EXPECT_EQ(ok(ann, "/users/get_mic_data.php")["rec_limit"], 300'000);
  EXPECT_EQ(ok(signUp("Ben"), "/users/get_mic_data.php")["rec_limit"], 30'000);
}

TEST_F(Accounts, InterestsAreReplacedWhole) {
  const Account ann = signUp("Ann");
  ok(ann, "/account/set_category.php", {{"book", 1}, {"music", 1}});
  ok(ann, "/account/update_category.php", {{"book", 0}, {"music", 1}});
  const Json chosen = ok(ann, "/account/get_category.php")["category"];
  EXPECT_EQ(chosen.size(), 9);
  EXPECT_EQ(chosen["book"], 0);
  EXPECT_EQ(chosen["music"], 1);
}

TEST_F(Accounts, ReportsAreTakenBeforeSigningIn) {
  EXPECT_EQ(post("/error/init.php", {{"code", "EA01"}})["result"], "success");
  EXPECT_EQ(post("/event/post.php", {{"token", ""}, {"data", urlEncode("[{}]")}})["result"],
            "success");
  EXPECT_EQ(post("/event/post_event.php", {{"data", "[{"}})["reason"], "invalid data");
  EXPECT_EQ(Json::parse(get("/maintenance.json").body)["maintenance"], false);
}

}  // namespace
}  // namespace server

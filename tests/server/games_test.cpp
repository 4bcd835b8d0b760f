#include "fixture.h"

namespace server {
namespace {

struct Games : ServerTest {
  Account ann = signUp("Ann", "en");

  Json detail(int id = 1) { return ok(ann, "/gacha/get_gacha_info.php", {{"id", id}}); }
  Json play(const Json& gacha, const std::string& transaction) {
    return post(ann, "/gacha/play.php",
                {{"id", gacha["id"]},
                 {"transaction_id", transaction},
                 {"deal_token", gacha["deal_token"]}});
  }
  std::int64_t points() { return ok(ann, "/users/customer_info.php")["profile"]["point"]; }
  Json harvest(const Json& info, const std::string& transaction, int picked) {
    return post(ann, "/harbest/post.php",
                {{"deal_token", info["deal_token"]},
                 {"transaction_id", transaction},
                 {"get_melo", picked},
                 {"rest_melo", 3},
                 {"get_date", "2026-1-2 3:4:5"}});
  }
};

TEST_F(Games, ANewUserCanDrawTwiceAndThePrizesAreOwned) {
  const Json list = ok(ann, "/gacha/get_gacha_list.php")["data"];
  ASSERT_GE(list.size(), 2U);
  EXPECT_EQ(list[0]["name"], "Fluffy gacha");
  EXPECT_EQ(get(list[0]["index_image"]).status, 200);
  const std::int64_t price = list[0]["point"];
  EXPECT_EQ(points(), 2 * price);

  Json gacha = detail();
  EXPECT_EQ(gacha["play_count"], 0);
  EXPECT_FALSE(gacha["gachas"].empty());
  for (const Json& prize : gacha["gachas"]) {
    EXPECT_GE(prize["reality"], 1);
    EXPECT_LE(prize["reality"], 5);
    EXPECT_TRUE(prize["is_owned"].is_boolean());
  }
  EXPECT_EQ(get(gacha["gachas"][0]["image_url"]).status, 200);

  const Json first = play(gacha, "t1");
  ASSERT_EQ(first["result"], "success") << first;
  EXPECT_EQ(first["time_is_money"], price);
  EXPECT_EQ(first["play_count"], 1);
  EXPECT_EQ(first["data"]["name_isVisible"], true);
  EXPECT_EQ(get(first["data"]["image_url"]).status, 200);
  const Json owned = detail()["gachas"];
  EXPECT_TRUE(std::ranges::any_of(owned, [&](const Json& prize) {
    return prize["is_owned"] == true && prize["image_url"] == first["data"]["image_url"];
  }));

  // The prize is among the parts that the editors offer.
  int won = 0;
  for (const char* type : {"tops", "bottoms", "shoes", "setup"}) {
    const Json offers = ok(ann, "/avatar/get_parts.php", {{"type", type}})["contents"];
    for (const Json& offer : offers) {
      if (offer.value("having_num", 0) > 0) ++won;
    }
  }
  EXPECT_EQ(won, 1);

  gacha["deal_token"] = first["next_deal_token"];
  EXPECT_EQ(play(gacha, "t2")["result"], "success");
  EXPECT_EQ(points(), 0);
  gacha = detail();
  EXPECT_EQ(gacha["play_count"], 2);
  EXPECT_EQ(play(gacha, "t3")["reason"], "Fatal error point is not enough");
  EXPECT_EQ(points(), 0);
}

TEST_F(Games, ADrawIsPaidOnceAndATokenIsSpentOnce) {
  Json gacha = detail();
  const std::int64_t before = points();
  EXPECT_EQ(play(gacha, "same")["result"], "success");
  EXPECT_EQ(play(gacha, "same")["reason"], "already drawn");
  EXPECT_EQ(play(gacha, "other")["reason"], "invalid deal_token");
  EXPECT_EQ(points(), before - 100);
  EXPECT_EQ(refusal(ann, "/gacha/get_gacha_info.php", {{"id", 99}}), "invalid id");
  const Account ben = signUp("Ben");
  EXPECT_EQ(
      post(ben, "/gacha/play.php",
           {{"id", 1}, {"transaction_id", "b"}, {"deal_token", detail()["deal_token"]}})["reason"],
      "invalid deal_token");
}

TEST_F(Games, HarvestPicksArePaidOnceWithinTheDaysLimit) {
  const Json info = ok(ann, "/harbest/get_info.php");
  for (const char* key : {"deal_token", "unit_price", "melo_num", "today_geted", "recovery_num",
                          "today_limit", "melo_limit"}) {
    EXPECT_TRUE(info.contains(key)) << key;
  }
  EXPECT_EQ(info["today_geted"], 0);
  const std::int64_t before = points();
  const Json paid = harvest(info, "h1", 7);
  EXPECT_EQ(paid["geted_melo"], 7);
  EXPECT_EQ(paid["time_is_money"], before + 7);
  const Json again = harvest(info, "h1", 7);
  EXPECT_EQ(again["result"], "success") << "a resent post is settled already";
  EXPECT_EQ(again["geted_melo"], 7);
  EXPECT_EQ(points(), before + 7);
  EXPECT_EQ(harvest(info, "h2", 7)["reason"], "invalid deal_token");

  const Json next = ok(ann, "/harbest/get_info.php");
  EXPECT_EQ(next["today_geted"], 7);
  const std::int64_t limit = next["today_limit"];
  EXPECT_EQ(harvest(next, "h3", 100000)["geted_melo"], limit - 7);
  EXPECT_EQ(ok(ann, "/harbest/get_info.php")["melo_num"], 0);
}

TEST_F(Games, TheReviewPageRaisesTheLimitsOfTheUserItNames) {
  const Json info = ok(ann, "/harbest/get_info.php");
  EXPECT_EQ(info["is_reviewed"], false);
  const std::string page =
      "/harbest/review.php?uid=" + std::to_string(ann.uid) + "&s=abc1234&token=";
  EXPECT_NE(get(page + "wrong").body.find("invalid token"), std::string::npos);
  EXPECT_EQ(ok(ann, "/harbest/get_info.php")["is_reviewed"], false);
  EXPECT_EQ(get(page + ann.token).status, 200);
  const Json raised = ok(ann, "/harbest/get_info.php");
  EXPECT_EQ(raised["is_reviewed"], true);
  EXPECT_GT(raised["melo_limit"], info["melo_limit"]);
}

}  // namespace
}  // namespace server

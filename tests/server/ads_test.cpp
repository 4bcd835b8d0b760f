#include <algorithm>
#include <future>

#include "server/fixture.h"

namespace server {
namespace {

class AdsTest : public ServerTest {
 protected:
  Json dealToken(const Account& user) { return ok(user, "/ads/init.php").at("deal_token"); }
  Json claim(const Json& token, const Json& transaction) {
    return post(ann_, "/ads/rewarded.php",
                {{"deal_token", token}, {"transaction_id", transaction}});
  }
  auto rewardCards() {
    return std::ranges::count(column(ok(ann_, "/timeline/home_timeline.php")["tweets"], "type"),
                              Json(-1));
  }
  int balance() { return ok(ann_, "/users/customer_info.php")["profile"]["point"]; }

  Account ann_ = signUp("Ann");
  const int start_ = balance();
};

TEST_F(AdsTest, AClaimIsPaidOnceHoweverOftenItIsSent) {
  const Json token = dealToken(ann_);
  auto twin = std::async(std::launch::async, [&] { return claim(token, "a"); });
  Json reply = claim(token, "a");
  EXPECT_EQ(reply["point"], 10);
  EXPECT_EQ(twin.get()["time_is_money"], start_ + 10);
  restart();
  EXPECT_EQ(claim(token, "a")["result"], "success");
  EXPECT_EQ(claim(dealToken(ann_), "a")["result"], "success");
  EXPECT_EQ(balance(), start_ + 10);

  EXPECT_EQ(claim(token, "b")["reason"], "invalid deal_token");
  EXPECT_EQ(claim(dealToken(signUp("Bob")), "b")["reason"], "invalid deal_token");
  EXPECT_EQ(claim(reply["deal_token"], -1)["reason"], "invalid transaction_id");
  EXPECT_EQ(claim(reply["deal_token"], "b")["time_is_money"], start_ + 20);
}

TEST_F(AdsTest, TheDailyLimitKeepsTheTokenForTomorrow) {
  Json token = dealToken(ann_);
  EXPECT_EQ(rewardCards(), 1);
  for (int i = 0; i < 5; ++i) token = claim(token, i).at("deal_token");
  EXPECT_EQ(rewardCards(), 0);
  EXPECT_EQ(claim(token, "sixth")["reason"], "daily limit");
  EXPECT_EQ(claim(token, 4)["result"], "success");
  EXPECT_EQ(balance(), start_ + 50);
  server_->clock().advance(std::chrono::hours(25));
  EXPECT_EQ(claim(token, "sixth")["time_is_money"], start_ + 60);
}

TEST_F(AdsTest, OnlyItsOwnerMayDropAJournalEntry) {
  const Json token = dealToken(ann_);
  const Form entry = {{"deal_token", token}, {"transaction_id", "a"}};
  EXPECT_EQ(ok(signUp("Bob"), "/deal/restore.php", entry)["deletable"], false);
  Json reply = ok(ann_, "/deal/restore.php", entry);
  EXPECT_EQ(reply["deletable"], true);
  EXPECT_EQ(reply["deal_token"], token);
}

TEST_F(AdsTest, TheWallNeedsATokenAndCanBeLeft) {
  using testing::ContainsRegex;
  EXPECT_THAT(get("/ads/vxwall.php").body, ContainsRegex("invalid token"));
  const std::string page = get("/ads/vxwall.php?token=" + ann_.token).body;
  EXPECT_THAT(page, ContainsRegex("href=\"[^\"]*store"));
  EXPECT_THAT(page, ContainsRegex("href=\"[^\"]*close"));
}

}  // namespace
}  // namespace server

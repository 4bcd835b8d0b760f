// The harvest: points picked from a field, within limits that a review and a share raise. Each
// visit's picks are paid once, under the visit's deal token, however often they are posted.
#include <algorithm>

#include "server/endpoints/groups.h"
#include "server/http/html.h"
#include "server/model/deals.h"
#include "server/model/users.h"
#include "server/util/text.h"

namespace server {
namespace {

constexpr char kSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS harvest_posts (
  user_id INTEGER NOT NULL REFERENCES users,
  transaction_id TEXT NOT NULL,
  collected INTEGER NOT NULL,
  posted_at INTEGER NOT NULL,
  PRIMARY KEY (user_id, transaction_id));
CREATE TABLE IF NOT EXISTS harvest_reviews (
  user_id INTEGER PRIMARY KEY REFERENCES users,
  reviewed_at INTEGER NOT NULL);
)sql";

constexpr int kUnitPrice = 1;
constexpr int kFieldLimit = 30;   // objects on the field
constexpr int kDayLimit = 300;    // objects a day
constexpr int kBonusField = 10;   // more on the field for each bonus taken
constexpr int kBonusDay = 100;    // and more a day
constexpr int kRecoveryNum = 15;  // a full field regrows this often an hour

struct Limits {
  bool reviewed = false;
  bool shared = false;
  std::int64_t collected = 0;  // today

  int field() const { return kFieldLimit + kBonusField * (reviewed + shared); }
  int day() const { return kDayLimit + kBonusDay * (reviewed + shared); }
  std::int64_t left() const { return std::max<std::int64_t>(0, day() - collected); }
};

Limits limitsOf(const Call& call) {
  const Time today = startOfDay(call.now());
  return {.reviewed = call.db.exists("SELECT 1 FROM harvest_reviews WHERE user_id = ?", call.uid()),
          .shared = call.db.exists(
              "SELECT 1 FROM shares WHERE user_id = ? AND type = 'harbest' AND created_at >= ?",
              call.uid(), today),
          .collected = call.db.integer("SELECT coalesce(sum(collected), 0) FROM harvest_posts"
                                       " WHERE user_id = ? AND posted_at >= ?",
                                       call.uid(), today)};
}

Json info(Call& call) {
  const Limits limits = limitsOf(call);
  return {{"deal_token", issueDealToken(call, call.uid())},
          {"unit_price", kUnitPrice},
          {"melo_num", std::min<std::int64_t>(limits.field(), limits.left())},
          {"is_shared", limits.shared},
          {"is_reviewed", limits.reviewed},
          {"today_geted", limits.collected},
          {"recovery_num", kRecoveryNum},
          {"today_limit", limits.day()},
          {"melo_limit", limits.field()}};
}

Json post(Call& call) {
  const std::int64_t picked = call.integer("get_melo");
  if (picked < 0) throw Failure("invalid get_melo");
  const std::string transaction = call.text("transaction_id", 128);
  if (!settleDeal(call, "harvest")) {
    // Paid already; the app may not have seen that answer.
    return {{"geted_melo", call.db.integer("SELECT collected FROM harvest_posts"
                                           " WHERE user_id = ? AND transaction_id = ?",
                                           call.uid(), transaction)},
            {"time_is_money", requireUser(call, call.uid()).point}};
  }
  const std::int64_t paid = std::min(picked, limitsOf(call).left());
  call.db.run("INSERT INTO harvest_posts VALUES (?, ?, ?, ?)", call.uid(), transaction, paid,
              call.now());
  return {{"geted_melo", paid}, {"time_is_money", addPoints(call, call.uid(), paid * kUnitPrice)}};
}

// The app opens this in the browser in place of the store's review form.
Page review(Call& call) {
  call.db.run("INSERT OR IGNORE INTO harvest_reviews VALUES (?, ?)", call.uid(), call.now());
  const auto say = [&](const Localized& text) { return text.in(call.language()); };
  return htmlPage(say({"レビュー", "Review"}),
                  paragraph(say({"レビューありがとうございます！メロ収集の上限が上がりました。",
                                 "Thank you for your review! Your harvest limits went up."})) +
                      footnote(say({"アプリに戻ってください。", "Go back to the app."})));
}

}  // namespace

void addHarvest(Api& api) {
  api.schema(kDealSchema);
  api.schema(kSchema);
  api.post("/harbest/get_info.php", info);
  api.post("/harbest/post.php", post);
  // The link carries `uid`, `token` and `s`, the last only to make each address new.
  api.page("/harbest/review.php", review, Access::user);
}

}  // namespace server

#include "server/model/deals.h"

#include "server/util/crypto.h"

namespace server {
namespace {

constexpr std::size_t kTokenBytes = 16;
constexpr std::size_t kMaxTransactionIdLength = 128;

}  // namespace

std::string issueDealToken(const World& world, Id uid) {
  std::string token = randomHex(kTokenBytes);
  world.db.run("INSERT INTO deals (token_hash, user_id) VALUES (?, ?)", sha256Hex(token), uid);
  return token;
}

bool holdsDealToken(const World& world, Id uid) {
  return world.db.exists("SELECT 1 FROM deals WHERE user_id = ? AND transaction_id IS NULL LIMIT 1",
                         uid);
}

bool settleDeal(const Call& call, std::string_view kind) {
  const std::string transaction = call.text("transaction_id", kMaxTransactionIdLength);
  // "-1" is what the app sends when it could not make an id.
  if (transaction.empty() || transaction == "-1") throw Failure("invalid transaction_id");
  if (call.db.exists("SELECT 1 FROM deals WHERE user_id = ? AND transaction_id = ?", call.uid(),
                     transaction)) {
    return false;
  }
  const int spent = call.db.run(
      "UPDATE deals SET transaction_id = ?, kind = ?, settled_at = ?"
      " WHERE token_hash = ? AND user_id = ? AND transaction_id IS NULL",
      transaction, kind, call.now(), sha256Hex(call.text("deal_token")), call.uid());
  if (spent == 0) throw Failure("invalid deal_token");
  return true;
}

std::int64_t dealsToday(const World& world, Id uid, std::string_view kind) {
  return world.db.integer(
      "SELECT count(*) FROM deals WHERE user_id = ? AND kind = ? AND settled_at >= ?", uid, kind,
      startOfDay(world.now()));
}

bool isForeignDeal(const Call& call) {
  return call.db.exists("SELECT 1 FROM deals WHERE token_hash = ? AND user_id != ?",
                        sha256Hex(call.text("deal_token")), call.uid());
}

}  // namespace server

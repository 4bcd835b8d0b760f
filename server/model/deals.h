// Deals: changes to a user's points that happen once, however often their request is resent.
#pragma once

#include <string>

#include "server/http/call.h"

namespace server {

// A row is a token that was handed out; it has a transaction id once it is spent.
inline constexpr char kDealSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS deals (
  token_hash TEXT PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users,
  transaction_id TEXT,
  kind TEXT,
  settled_at INTEGER,
  UNIQUE (user_id, transaction_id));
)sql";

std::string issueDealToken(const World& world, Id uid);
bool holdsDealToken(const World& world, Id uid);

// Spends the request's `deal_token` on its `transaction_id`. False when that transaction is settled
// already and must not happen again. Refuses a token that is spent or not the caller's.
[[nodiscard]] bool settleDeal(const Call& call, std::string_view kind);

// How many deals of this kind the user has settled since midnight.
std::int64_t dealsToday(const World& world, Id uid, std::string_view kind);

// True when the request's `deal_token` was handed to another user.
bool isForeignDeal(const Call& call);

}  // namespace server

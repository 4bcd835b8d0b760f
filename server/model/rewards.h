// The points for watching a rewarded video, and the card that offers one.
#pragma once

#include "server/http/call.h"

namespace server {

inline constexpr int kRewardPoints = 10;
// The media name of the card's icon.
inline constexpr char kRewardIcon[] = "reward-icon.png";

// Pays for the request's deal unless it is paid already. Refuses with "daily limit".
void claimReward(const Call& call);

// Puts the card among a page of post records, provided that the caller could claim its reward.
void offerReward(const Call& call, Json& posts);

}  // namespace server

#include "server/model/rewards.h"

#include <algorithm>

#include "server/model/deals.h"
#include "server/model/users.h"
#include "server/util/text.h"

namespace server {
namespace {

constexpr char kDealKind[] = "rewardedVideo";
constexpr int kRewardsPerDay = 5;
static_assert(kRewardsPerDay == 5, "the reward card's line names the allowance in words");
constexpr std::ptrdiff_t kPostsAboveCard = 5;
constexpr int kAdPostType = -1;

}  // namespace

void claimReward(const Call& call) {
  if (!settleDeal(call, kDealKind)) return;
  // The refusal rolls the deal back, so its token stays good for tomorrow.
  if (dealsToday(call, call.uid(), kDealKind) > kRewardsPerDay) throw Failure("daily limit");
  addPoints(call, call.uid(), kRewardPoints);
}

void offerReward(const Call& call, Json& posts) {
  if (posts.empty() || !holdsDealToken(call, call.uid()) ||
      dealsToday(call, call.uid(), kDealKind) >= kRewardsPerDay) {
    return;
  }
  posts.insert(posts.begin() + std::min(kPostsAboveCard, std::ssize(posts)),
               Json{{"type", kAdPostType},
                    {"mid", 0},
                    {"original_mid", 0},
                    {"user_id", 0},
                    {"user_name", "Voxiro"},
                    // Without a line of its own the card's header would show a blank band.
                    {"comment", Localized{"Voxiroからのおまけです。1日5回まで受け取れます。",
                                          "A little extra from Voxiro, up to five times a day."}
                                    .in(call.language())},
                    {"user_image", call.url(MediaStore::pathOf(kRewardIcon))},
                    {"date", formatDate(call.now())}});
}

}  // namespace server

// The hub with what the app adds to it: rewarded videos, which pay points, the cards that offer
// them, and the app wall.
#pragma once

#include <optional>
#include <string>

#include "store/ads/ad_hub.h"

namespace vx::store {

class Vxads : public AdHub {
 public:
  explicit Vxads(App& app);

  void showVxWall() override;
  Group newAdsCard(const Group& parent, Rect frame) override;
  Group showSpaceList(const Group& parent, const std::string& imageUrl) override;
  struct TimelineCell {
    Group group;
    double height;
  };
  // The reward cell in the shape of a timeline's row.
  TimelineCell showTimelineList(const Group& parent, const std::string& imageUrl);
  Group newAffiliateCell(const Group& parent, const AffiliateItem& item) override;

  // The tap action of a reward button in `cell`: plays the video, until that has paid once.
  Action newRewardAction(const Group& cell);

 private:
  // Lives in its cell.
  struct RewardButton {
    bool claimed = false;
  };
  struct Claim {
    std::string deal_token;
    std::string transaction_id;
  };

  void addRewardButton(const Group& card, const char* image, Point center);
  void tapRewardBtn(const Ref<RewardButton>& button);
  void nullItem() const;
  void getTransactionId();
  void adsListener(const AdsEvent& event);
  void endRewardedVideo();

  std::string transaction_id_;  // of the video being watched
  Ref<RewardButton> reward_btn_;
  std::optional<Claim> unanswered_;
};

}  // namespace vx::store

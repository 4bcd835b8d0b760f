// What earlier folders ask of the ads.
#pragma once

#include <optional>
#include <string>

#include "platform/display/display.h"
#include "platform/events.h"

namespace vx {

// "hidden_wall" with its `result` once the server has assigned the slots, and whatever an ad
// network reports: "cached", "willDisplay", "didDisplay", "reward", "closed", "failed" and so on.
struct AdsEvent {
  std::string name;
  bool result = false;
  // The web-view slots and the own service also say who they are ("webviewAds", "zmiraAds"), the
  // step ("showed", "closed", "prepared", "fail") and the slot.
  std::string type;
  std::string phase;
  std::string ads_type;
};

// A product that is offered under a playlist.
struct AffiliateItem {
  std::string id;
  std::string name;
  std::string image_url;
  int click_num = 0;
};

}  // namespace vx

namespace vx::contracts {

class Ads : public Vxobject<AdsEvent> {
 public:
  virtual ~Ads() = default;

  // A slot that is a web page goes into `group` when one is given, and else over the screen.
  virtual void show(const std::string& slot, std::optional<Rect> frame = {},
                    const Group& group = {}) = 0;
  virtual void remove(const std::string& slot) = 0;
  // Takes every other slot off the screen, until display() brings back all but its own `except`.
  virtual void hide(const std::string& except = {}) = 0;
  virtual void display(const std::string& except = {}) = 0;

  virtual void showVxWall() = 0;
  // The own service's product pop-up, on that page.
  virtual void showAffiliate(const std::string& url) = 0;
  // The rewarded-ad cards of the timeline and of a room's strip.
  virtual Group newAdsCard(const Group& parent, Rect frame) = 0;
  virtual Group showSpaceList(const Group& parent, const std::string& imageUrl) = 0;
  virtual Group newAffiliateCell(const Group& parent, const AffiliateItem& item) = 0;

  bool hidden_wall = true;
};

}  // namespace vx::contracts

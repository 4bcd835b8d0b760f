// The app's own ad service: the app wall that slides in over the screen, and a product's page in
// a pop-up over a dimmed screen.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "contracts/ads.h"
#include "contracts/app.h"
#include "core/back_library.h"
#include "store/ads/ad_option.h"
#include "ui/sheet.h"

namespace vx::store {

struct AffiliateOption {
  std::string url;  // the slot's page by default
  AdOption place;   // x and y are the page's centre
};

// Its events have `type` "zmiraAds", `phase` "showed" or "closed" and the slot as `name`.
class ZmiraAds : public Vxobject<AdsEvent> {
 public:
  explicit ZmiraAds(App& app) : app_(app) {}

  void init(const std::map<std::string, std::string>& urls) { urls_ = urls; }
  // Serves "wall" and "affiliate"; the hub sends no other.
  void show(const std::string& slot);
  // From "right" (the default), "left", "top" or "bottom".
  void showVxWall(const std::string& direction = "right");
  void showAffiliate(const AffiliateOption& option = {});
  // Shrinks the page back to a tenth as the dim fades, then takes the pop-up away.
  void removeAffiliate();

 private:
  std::string urlOf(const std::string& slot) const;
  bool followWall(const std::string& url);
  bool followAffiliate(const std::string& url);
  void closed(const char* slot) {
    dispatchEvent({.name = slot, .type = "zmiraAds", .phase = "closed"});
  }

  App& app_;
  std::map<std::string, std::string> urls_;
  ui::Sheet wall_;
  ui::Sheet affiliate_;
  Group affiliatePage_;  // the pop-up's page, which grows and shrinks
  Shape affiliateDim_;
  core::BackEntry affiliateBack_;
  bool affiliateClosing_ = false;
};

}  // namespace vx::store

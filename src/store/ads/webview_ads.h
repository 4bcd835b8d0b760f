// The ad slots that are web pages: banners in a frame, full-screen pages, and the rewarded video
// that plays in the system's browser and proves its end when it comes back to the app.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "contracts/ads.h"
#include "contracts/app.h"
#include "store/ads/ad_option.h"
#include "ui/sheet.h"

namespace vx::store {

// Whether a link leads to the ad network whose pages are read by their host.
bool isAdHost(const Vxconfig& config, const std::string& url);

// Links of the pages go out only as web or app-store addresses.
class WebviewAds : public Vxobject<AdsEvent> {
 public:
  static constexpr auto kSessionFile = "session_id.txt";

  explicit WebviewAds(App& app);

  // Forgets every slot, and keeps a page for each slot given.
  void init(const std::map<std::string, std::string>& urls);
  void prepare(const std::string& slot);
  // Each value of the option that is given replaces that of the slot's usual frame.
  void show(const std::string& slot, const AdOption& option = {});
  void remove(const std::string& slot);
  void reload(const std::string& slot);

  void showRewardedVideo(const std::string& url);
  // Pays only for an address that carries `solt` and `hash` while a video is awaited.
  void endedRewardedVideo(const std::string& url);

 private:
  struct Slot {
    std::string url;
    bool visible = false;  // from the opening until remove(), or until a full-screen page closes
    AdOption option;
    Group view;       // a banner's, in its frame
    ui::Sheet sheet;  // a full-screen page's
    bool wallMark = false;
  };

  void open(const std::string& name, Slot& slot, Rect frame);
  bool follow(const std::string& name, const std::string& url);
  void loadFailed(const std::string& name, const std::string& url);
  void closeFullScreen();
  std::optional<Rect> frameOf(const std::string& slot) const;

  App& app_;
  std::map<std::string, Slot> slots_;
};

}  // namespace vx::store

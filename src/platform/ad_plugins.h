// The plugins of the two ad networks. A build supplies its own through App::provide.
#pragma once

#include <functional>
#include <string>

#include "platform/geometry.h"
#include "platform/lifetime.h"

namespace vx {

struct AdPluginEvent {
  // "cached", "willDisplay", "didDisplay", "clicked", "closed" or "failed"; and "reward" when a
  // rewarded video has been watched to its end.
  std::string response;
  std::string info;  // why it failed
};
using AdListener = std::function<void(const AdPluginEvent&)>;

class AdmobPlugin {
 public:
  enum class Kind { banner, interstitial };
  struct Unit {
    std::string appId;
    bool testMode = false;
  };

  virtual ~AdmobPlugin() = default;
  // `provider` names the network that the plugin is to drive: "admob".
  virtual void init(const std::string& provider, const std::string& appId, Lifetime owner,
                    AdListener listener) = 0;
  virtual void load(Kind kind, const Unit& unit) = 0;
  // Replaces the ad on screen. `position` is a banner's top-left corner.
  virtual void show(Kind kind, const Unit& unit, Point position) = 0;
  virtual void hide() = 0;
};

class ChartboostPlugin {
 public:
  enum class Kind { interstitial, rewardedVideo, moreApps };

  virtual ~ChartboostPlugin() = default;
  virtual void init(const std::string& appId, const std::string& signature, Lifetime owner,
                    AdListener listener) = 0;
  virtual void startSession(const std::string& appId, const std::string& signature) = 0;
  virtual void cache(Kind kind) = 0;
  virtual void show(Kind kind) = 0;
  virtual void closeImpression() = 0;
};

}  // namespace vx

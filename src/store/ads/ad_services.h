// The wrappers through which the hub drives the ad networks, all in the same way.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "contracts/ads.h"
#include "contracts/app.h"
#include "platform/ad_plugins.h"

namespace vx::store {

// The server may give a service a slot that it does not serve; that is logged and shows nothing.
class AdService : public Vxobject<AdsEvent> {
 public:
  virtual ~AdService() = default;
  virtual void prepare(const std::string& slot) = 0;
  virtual void show(const std::string& slot, Point position) = 0;
  // Takes away the service's ad, whichever slot it fills.
  virtual void remove() = 0;
};

class Admob : public AdService {
 public:
  using Units = std::map<std::string, AdmobPlugin::Unit>;  // by slot

  explicit Admob(App& app) : app_(app), plugin_(app.get<AdmobPlugin>()) {}

  void init(const std::string& appId, Units units);
  void prepare(const std::string& slot) override;
  void show(const std::string& slot, Point position) override;
  void remove() override { plugin_.hide(); }

 private:
  std::optional<AdmobPlugin::Kind> kindOf(const std::string& slot) const;

  App& app_;
  AdmobPlugin& plugin_;
  Units units_;
};

class Chartboost : public AdService {
 public:
  explicit Chartboost(App& app) : app_(app), plugin_(app.get<ChartboostPlugin>()) {}

  void init(const std::string& appId, const std::string& signature);
  void prepare(const std::string& slot) override;
  void show(const std::string& slot, Point position) override;
  void remove() override { plugin_.closeImpression(); }

 private:
  std::optional<ChartboostPlugin::Kind> kindOf(const std::string& slot) const;

  App& app_;
  ChartboostPlugin& plugin_;
};

}  // namespace vx::store

// The wrappers through which the hub drives the ad networks, all in the same way.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "contracts/ads.h"
#include "contracts/app.h"
#include "platform/ad_plugins.h"

namespace vx::store {

// Asking a service before its init, without a slot or for a slot that it does not serve is a
// programming error. The server may still give a service such a slot: the hub asks serves() first.
class AdService : public Vxobject<AdsEvent> {
 public:
  virtual ~AdService() = default;
  virtual bool serves(const std::string& slot) const = 0;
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
  bool serves(const std::string& slot) const override { return kindOf(slot).has_value(); }
  void prepare(const std::string& slot) override;
  void show(const std::string& slot, Point position) override;
  void remove() override { plugin_.hide(); }

 private:
  static std::optional<AdmobPlugin::Kind> kindOf(const std::string& slot);
  // The kind of ad for a slot, or none after a programming error.
  std::optional<AdmobPlugin::Kind> checked(const std::string& slot) const;

  App& app_;
  AdmobPlugin& plugin_;
  Units units_;
  bool initialized_ = false;
};

class Chartboost : public AdService {
 public:
  explicit Chartboost(App& app) : app_(app), plugin_(app.get<ChartboostPlugin>()) {}

  void init(const std::string& appId, const std::string& signature);
  bool serves(const std::string& slot) const override { return kindOf(slot).has_value(); }
  void prepare(const std::string& slot) override;
  void show(const std::string& slot, Point position) override;
  void remove() override { plugin_.closeImpression(); }

 private:
  static std::optional<ChartboostPlugin::Kind> kindOf(const std::string& slot);
  std::optional<ChartboostPlugin::Kind> checked(const std::string& slot) const;

  App& app_;
  ChartboostPlugin& plugin_;
  bool initialized_ = false;
};

}  // namespace vx::store

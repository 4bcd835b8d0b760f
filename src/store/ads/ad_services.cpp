#include "store/ads/ad_services.h"

#include "core/library.h"

namespace vx::store {

void Admob::init(const std::string& appId, Units units) {
  units_ = std::move(units);
  plugin_.init(appId, app_.lifetime(),
               [this](const AdPluginEvent& event) { dispatchEvent({event.response}); });
}

void Admob::prepare(const std::string& slot) {
  if (const auto kind = kindOf(slot)) plugin_.load(*kind, units_[slot]);
}

void Admob::show(const std::string& slot, Point position) {
  if (const auto kind = kindOf(slot)) plugin_.show(*kind, units_[slot], position);
}

std::optional<AdmobPlugin::Kind> Admob::kindOf(const std::string& slot) const {
  if (slot == "banner" || slot == "header" || slot == "footer") return AdmobPlugin::Kind::banner;
  if (slot == "interstitial") return AdmobPlugin::Kind::interstitial;
  core::vxprint(app_, "admob does not serve " + slot);
  return std::nullopt;
}

void Chartboost::init(const std::string& appId, const std::string& signature) {
  plugin_.init(appId, signature, app_.lifetime(), [this](const AdPluginEvent& event) {
    if (event.response == "failed") core::vxprint(app_, "chartboost failed: " + event.info);
    dispatchEvent({event.response});
  });
  plugin_.startSession(appId, signature);
}

void Chartboost::prepare(const std::string& slot) {
  if (const auto kind = kindOf(slot)) plugin_.cache(*kind);
}

void Chartboost::show(const std::string& slot, Point /*position*/) {
  if (const auto kind = kindOf(slot)) plugin_.show(*kind);
}

std::optional<ChartboostPlugin::Kind> Chartboost::kindOf(const std::string& slot) const {
  if (slot == "interstatial") return ChartboostPlugin::Kind::interstitial;  // the server's spelling
  if (slot == "rewardedVideo") return ChartboostPlugin::Kind::rewardedVideo;
  if (slot == "wall") return ChartboostPlugin::Kind::moreApps;
  core::vxprint(app_, "chartboost does not serve " + slot);
  return std::nullopt;
}

}  // namespace vx::store

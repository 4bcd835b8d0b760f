#include "store/ads/ad_services.h"

#include "core/library.h"

namespace vx::store {
namespace {

// The checks that both networks' wrappers make before they ask their plugin.
template <class Kind>
std::optional<Kind> checkedKind(App& app, bool initialized, const std::string& slot,
                                std::optional<Kind> kind) {
  if (!initialized) {
    core::programmingError(app, "ERROR : ads.init() をして下さい");
  } else if (slot.empty()) {
    core::programmingError(app, "ERROR : ads_typeが指定されていません");
  } else if (!kind) {
    core::programmingError(app, "ERROR : 存在しないads_typeです: " + slot);
  } else {
    return kind;
  }
  return std::nullopt;
}

}  // namespace

void Admob::init(const std::string& appId, Units units) {
  units_ = std::move(units);
  initialized_ = true;
  plugin_.init("admob", appId, app_.lifetime(),
               [this](const AdPluginEvent& event) { dispatchEvent({event.response}); });
}

void Admob::prepare(const std::string& slot) {
  if (const auto kind = checked(slot)) plugin_.load(*kind, units_[slot]);
}

void Admob::show(const std::string& slot, Point position) {
  if (const auto kind = checked(slot)) plugin_.show(*kind, units_[slot], position);
}

std::optional<AdmobPlugin::Kind> Admob::kindOf(const std::string& slot) {
  if (slot == "banner" || slot == "header" || slot == "footer") return AdmobPlugin::Kind::banner;
  if (slot == "interstitial") return AdmobPlugin::Kind::interstitial;
  return std::nullopt;
}

std::optional<AdmobPlugin::Kind> Admob::checked(const std::string& slot) const {
  return checkedKind(app_, initialized_, slot, kindOf(slot));
}

void Chartboost::init(const std::string& appId, const std::string& signature) {
  initialized_ = true;
  plugin_.init(appId, signature, app_.lifetime(), [this](const AdPluginEvent& event) {
    if (event.response == "failed") core::vxprint(app_, "chartboost failed: " + event.info);
    dispatchEvent({event.response});
  });
  plugin_.startSession(appId, signature);
}

void Chartboost::prepare(const std::string& slot) {
  if (const auto kind = checked(slot)) plugin_.cache(*kind);
}

void Chartboost::show(const std::string& slot, Point /*position*/) {
  if (const auto kind = checked(slot)) plugin_.show(*kind);
}

std::optional<ChartboostPlugin::Kind> Chartboost::kindOf(const std::string& slot) {
  if (slot == "interstatial") return ChartboostPlugin::Kind::interstitial;  // the server's spelling
  if (slot == "rewardedVideo") return ChartboostPlugin::Kind::rewardedVideo;
  if (slot == "wall") return ChartboostPlugin::Kind::moreApps;
  return std::nullopt;
}

std::optional<ChartboostPlugin::Kind> Chartboost::checked(const std::string& slot) const {
  return checkedKind(app_, initialized_, slot, kindOf(slot));
}

}  // namespace vx::store

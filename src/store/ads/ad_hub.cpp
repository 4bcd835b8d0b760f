#include "store/ads/ad_hub.h"

#include <algorithm>

#include "core/library.h"
#include "core/session.h"
#include "core/vxnetwork.h"
#include "platform/device.h"

namespace vx::store {
namespace {

constexpr int kMostEarlyCalls = 10;
constexpr double kRetryDelay = 100;

bool isFullScreen(const std::string& slot) {
  return slot == "rewardedVideo" || slot == "interstatial" || slot == "interstitial" ||
         slot == "wall";
}

}  // namespace

AdHub::AdHub(App& app) : app_(app), admob_(app), chartboost_(app), webview_(app), zmira_(app) {
  for (const char* slot : {"banner", "header", "footer", "icon"}) assignments_[slot] = {"nend"};
  const auto relayFrom = [this](Service service) {
    return [this, service](const AdsEvent& event) { relay(service, event); };
  };
  admob_.addEventListener(app.lifetime(), relayFrom(Service::admob));
  chartboost_.addEventListener(app.lifetime(), relayFrom(Service::chartboost));
  webview_.addEventListener(app.lifetime(), relayFrom(Service::webview));
  zmira_.addEventListener(app.lifetime(), relayFrom(Service::zmira));
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] { forgetUser(); });
}

void AdHub::init() {
  app_.get<core::Vxnetwork>().request(app_.lifetime(),
                                      {.url = "/ads/init.php",
                                       .fields = {{"platform", "Android"},  // on every platform
                                                  {"language", app_.device().info().language},
                                                  {"uid", app_.userInfoData.id},
                                                  {"token", app_.userInfoData.token},
                                                  {"height", app_.H}},
                                       .listener = [this](const core::ServerReply& reply) {
                                         // After a damaged reply the next profile load asks again.
                                         if (reply["ads"].isArray()) assign(reply.json);
                                       }});
}

void AdHub::assign(const Json& reply) {
  for (const Json& entry : reply["ads"].items()) {
    const std::string slot = entry["type"].textOr();
    const std::string service = entry["service"].textOr();
    const std::string url = entry["url"].textOr();
    assignments_[slot] = {service, url};
    if (!url.empty()) (service == "zmira" ? option_.ownPages : option_.webPages)[slot] = url;
    if (service == "chartboost") {
      option_.chartboost_appID = entry["appID"].textOr();
      option_.chartboost_appSignature = entry["appSignature"].textOr();
    }
    if (service == "admob") {
      option_.admobAppId = entry["appID"].textOr();
      option_.admobUnits[slot] = {entry["appID"].textOr(), entry["testMode"].truthy()};
    }
  }

  hidden_wall = reply["hidden_wall"].truthy();
  dispatchEvent({"hidden_wall", hidden_wall});
  deal_token_ = reply["deal_token"].textOr(deal_token_);

  // Only the services that some slot has, the presets included, are started.
  const auto inUse = [this](Service service) {
    return std::ranges::any_of(assignments_,
                               [&](const auto& slot) { return serviceOf(slot.first) == service; });
  };
  if (inUse(Service::chartboost)) {
    chartboost_.init(option_.chartboost_appID, option_.chartboost_appSignature);
  }
  if (inUse(Service::admob)) admob_.init(option_.admobAppId, option_.admobUnits);
  if (inUse(Service::webview)) webview_.init(option_.webPages);
  if (inUse(Service::zmira)) zmira_.init(option_.ownPages);
  is_initialized_ = true;
}

AdHub::Service AdHub::serviceOf(const std::string& slot) const {
  const auto found = assignments_.find(slot);
  if (found == assignments_.end()) return Service::none;
  const std::string& service = found->second.service;
  if (service == "admob") return Service::admob;
  if (service == "chartboost") return Service::chartboost;
  if (service == "nend" || service == "applipromotion") return Service::webview;
  if (service == "zmira") return Service::zmira;
  return Service::none;
}

AdService* AdHub::pluginOf(Service service) {
  if (service == Service::admob) return &admob_;
  if (service == Service::chartboost) return &chartboost_;
  return nullptr;
}

AdService* AdHub::servingPlugin(const std::string& slot) {
  AdService* plugin = pluginOf(serviceOf(slot));
  if (!plugin || plugin->serves(slot)) return plugin;
  // The server gave the slot to a network that has no such ad.
  core::vxprint(app_, "the slot's network does not serve " + slot);
  return nullptr;
}

void AdHub::prepare(const std::string& slot) {
  if (serviceOf(slot) == Service::webview) return webview_.prepare(slot);
  if (AdService* plugin = servingPlugin(slot)) plugin->prepare(slot);
}

void AdHub::show(const std::string& slot, const AdOption& option) {
  if (slot.empty()) return core::programmingError(app_, "指定されたads_typeがありません");
  PendingShow& pending = pending_[slot];
  pending.retry.cancel();
  if (!is_initialized_) {
    if (++pending.calls >= kMostEarlyCalls) return;
    pending.retry = app_.timers().performWithDelay(app_.get<core::Session>().lifetime(),
                                                   kRetryDelay, [=, this] { show(slot, option); });
    return;
  }
  pending_.erase(slot);
  showing_ads_[slot] = option;
  const Service service = serviceOf(slot);
  if (service == Service::webview) return webview_.show(slot, option);
  if (service == Service::zmira) {
    if (slot == "affiliate") return zmira_.showAffiliate({.place = option});
    if (slot == "wall") return zmira_.show(slot);
    return core::vxprint(app_, "the own ad service does not serve " + slot);
  }
  if (AdService* plugin = servingPlugin(slot)) {
    plugin->show(slot, {option.x.value_or(0), option.y.value_or(0)});
  }
}

void AdHub::remove(const std::string& slot) {
  if (const auto found = pending_.find(slot); found != pending_.end()) found->second.retry.cancel();
  const Service service = serviceOf(slot);
  if (service == Service::webview) webview_.remove(slot);
  if (AdService* plugin = pluginOf(service)) plugin->remove();
  showing_ads_.erase(slot);
}

void AdHub::hide(const std::string& except) {
  for (const auto& [slot, shown] : Frames(showing_ads_)) {
    if (slot == except) continue;
    hidden_[slot] = shown;
    remove(slot);
  }
}

void AdHub::display(const std::string& except) {
  for (const auto& [slot, shown] : std::exchange(hidden_, {})) {
    if (slot != except) show(slot, shown);
  }
}

void AdHub::relay(Service service, const AdsEvent& event) {
  // An ad that is over must not be among those that display() brings back.
  if (event.name == "closed" || event.name == "failed") {
    std::erase_if(showing_ads_, [&](const auto& shown) {
      return isFullScreen(shown.first) && serviceOf(shown.first) == service;
    });
  }
  // The own service's ads take the screen alone while they are open.
  if (service == Service::zmira && event.phase == "showed") hide(event.name);
  dispatchEvent(event);
  if (service == Service::zmira && event.phase == "closed") {
    display(event.name);
    showing_ads_.erase(event.name);
  }
}

void AdHub::forgetUser() {
  hide();
  hidden_.clear();
  pending_.clear();
  deal_token_.clear();
  is_initialized_ = false;
}

}  // namespace vx::store

#include "store/ads/ad_hub.h"

#include "contracts/not_built_yet.h"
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

AdHub::AdHub(App& app) : app_(app), admob_(app), chartboost_(app) {
  for (const char* slot : {"banner", "header", "footer", "icon"}) assignments_[slot] = {"nend"};
  for (AdService* service : std::initializer_list<AdService*>{&admob_, &chartboost_}) {
    service->addEventListener(app.lifetime(),
                              [this, service](const AdsEvent& event) { relay(*service, event); });
  }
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
  Json lastChartboost;
  Json lastAdmob;
  Admob::Units units;
  for (const Json& entry : reply["ads"].items()) {
    const std::string slot = entry["type"].textOr();
    const std::string service = entry["service"].textOr();
    assignments_[slot] = {service, entry["url"].textOr()};
    if (service == "chartboost") lastChartboost = entry;
    if (service == "admob") {
      lastAdmob = entry;
      units[slot] = {entry["appID"].textOr(), entry["testMode"].truthy()};
    }
  }

  hidden_wall = reply["hidden_wall"].truthy();
  dispatchEvent({"hidden_wall", hidden_wall});
  deal_token_ = reply["deal_token"].textOr(deal_token_);

  if (lastChartboost.exists()) {
    chartboost_.init(lastChartboost["appID"].textOr(), lastChartboost["appSignature"].textOr());
  }
  if (lastAdmob.exists()) admob_.init(lastAdmob["appID"].textOr(), std::move(units));
  is_initialized_ = true;
}

AdService* AdHub::serviceOf(const std::string& slot) {
  const auto found = assignments_.find(slot);
  if (found == assignments_.end()) return nullptr;
  const auto& [service, url] = found->second;
  if (service == "admob") return &admob_;
  if (service == "chartboost") return &chartboost_;
  if (!url.empty()) notBuiltYet("ads in web views");
  return nullptr;
}

void AdHub::prepare(const std::string& slot) {
  if (AdService* service = serviceOf(slot)) service->prepare(slot);
}

void AdHub::show(const std::string& slot, std::optional<Rect> frame) {
  PendingShow& pending = pending_[slot];
  pending.retry.cancel();
  if (!is_initialized_) {
    if (++pending.calls >= kMostEarlyCalls) return;
    pending.retry = app_.timers().performWithDelay(app_.get<core::Session>().lifetime(),
                                                   kRetryDelay, [=, this] { show(slot, frame); });
    return;
  }
  pending_.erase(slot);
  showing_ads_[slot] = frame;
  if (AdService* service = serviceOf(slot)) {
    service->show(slot, frame.value_or(Rect()).at(Anchor::topLeft));
  }
}

void AdHub::remove(const std::string& slot) {
  if (const auto found = pending_.find(slot); found != pending_.end()) found->second.retry.cancel();
  if (AdService* service = serviceOf(slot)) service->remove();
  showing_ads_.erase(slot);
}

void AdHub::hide(const std::string& except) {
  for (const auto& [slot, frame] : Frames(showing_ads_)) {
    if (slot == except) continue;
    hidden_[slot] = frame;
    remove(slot);
  }
}

void AdHub::display(const std::string& except) {
  for (const auto& [slot, frame] : std::exchange(hidden_, {})) {
    if (slot != except) show(slot, frame);
  }
}

void AdHub::relay(AdService& service, const AdsEvent& event) {
  // An ad that is over must not be among those that display() brings back.
  if (event.name == "closed" || event.name == "failed") {
    std::erase_if(showing_ads_, [&](const auto& shown) {
      return isFullScreen(shown.first) && serviceOf(shown.first) == &service;
    });
  }
  dispatchEvent(event);
}

void AdHub::forgetUser() {
  hide();
  hidden_.clear();
  pending_.clear();
  deal_token_.clear();
  is_initialized_ = false;
}

}  // namespace vx::store

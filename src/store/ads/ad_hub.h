// Decides which ad service fills each slot, as the server assigns them, and keeps track of the
// slots on screen.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "store/ads/ad_option.h"
#include "store/ads/ad_services.h"
#include "store/ads/webview_ads.h"
#include "store/ads/zmira_ads.h"

namespace vx::store {

class AdHub : public contracts::Ads {
 public:
  explicit AdHub(App& app);

  // Asks for the slots' services and the first deal token.
  void init();
  // False again after a logout, because a deal token is good for one user only.
  bool is_initialized() const { return is_initialized_; }

  void prepare(const std::string& slot);
  // A slot asked for shortly before the server's answer is still shown.
  void show(const std::string& slot, std::optional<Rect> frame = {},
            const Group& group = {}) override {
    show(slot, AdOption::of(frame, group));
  }
  void show(const std::string& slot, const AdOption& option);
  void remove(const std::string& slot) override;
  void hide(const std::string& except = {}) override;
  void display(const std::string& except = {}) override;
  void showAffiliate(const std::string& url) override { zmira_.showAffiliate({.url = url}); }

 protected:
  App& app_;
  std::string deal_token_;  // for the next claim

 private:
  struct Assignment {
    std::string service;
    std::string url;  // of a slot that is a web page
  };
  enum class Service { none, admob, chartboost, webview, zmira };
  struct PendingShow {
    int calls = 0;
    Timer retry;
  };
  using Frames = std::map<std::string, AdOption>;  // by slot
  // What the server's replies told of the services, kept for each later reply.
  struct Option {
    std::string chartboost_appID;
    std::string chartboost_appSignature;
    std::string admobAppId;  // of the last slot given to the network
    Admob::Units admobUnits;
    std::map<std::string, std::string> webPages;  // by slot
    std::map<std::string, std::string> ownPages;
  };

  void assign(const Json& reply);
  Service serviceOf(const std::string& slot) const;
  AdService* pluginOf(Service service);
  // The network's wrapper when it serves the slot that the server gave it.
  AdService* servingPlugin(const std::string& slot);
  void relay(Service service, const AdsEvent& event);
  void forgetUser();

  Admob admob_;
  Chartboost chartboost_;
  WebviewAds webview_;
  ZmiraAds zmira_;
  bool is_initialized_ = false;
  std::map<std::string, Assignment> assignments_;
  Option option_;
  std::map<std::string, PendingShow> pending_;
  Frames showing_ads_;
  Frames hidden_;
};

}  // namespace vx::store

// The desktop's stand-ins for the ad plugins. They reach no network: each draws a placeholder that
// says what it is, and that can be closed or, if it is a video, watched to its end.
#pragma once

#include <string>

#include "contracts/app.h"
#include "platform/ad_plugins.h"
#include "ui/sheet.h"

namespace vx::store {

// One network's placeholder. A new one replaces the last.
class PlaceholderAd {
 public:
  static constexpr double kVideoTime = 5000;

  PlaceholderAd(App& app, std::string network) : app_(app), network_(std::move(network)) {}

  void showBanner(Point position);
  void showPage();
  void showVideo();
  void close() const { sheet_.close(); }
  void report(const char* response) const { listener({response}); }

  Hook<const AdPluginEvent&> listener;

 private:
  Group open(ui::SheetSetup setup);
  Group openFullScreen();
  void addCloseButton(Point center) const;
  std::string title() const;

  App& app_;
  std::string network_;
  ui::Sheet sheet_;
};

class AdmobStandIn : public AdmobPlugin {
 public:
  explicit AdmobStandIn(App& app) : ad_(app, "AdMob") {}

  void init(const std::string& /*provider*/, const std::string& /*appId*/, Lifetime owner,
            AdListener listener) override {
    ad_.listener.set(std::move(owner), std::move(listener));
  }
  void load(Kind /*kind*/, const Unit& /*unit*/) override { ad_.report("cached"); }
  void show(Kind kind, const Unit& /*unit*/, Point position) override {
    kind == Kind::banner ? ad_.showBanner(position) : ad_.showPage();
  }
  void hide() override { ad_.close(); }

 private:
  PlaceholderAd ad_;
};

class ChartboostStandIn : public ChartboostPlugin {
 public:
  explicit ChartboostStandIn(App& app) : ad_(app, "Chartboost") {}

  void init(const std::string& /*appId*/, const std::string& /*signature*/, Lifetime owner,
            AdListener listener) override {
    ad_.listener.set(std::move(owner), std::move(listener));
  }
  void startSession(const std::string& /*appId*/, const std::string& /*signature*/) override {}
  void cache(Kind /*kind*/) override { ad_.report("cached"); }
  void show(Kind kind) override { kind == Kind::rewardedVideo ? ad_.showVideo() : ad_.showPage(); }
  void closeImpression() override { ad_.close(); }

 private:
  PlaceholderAd ad_;
};

}  // namespace vx::store

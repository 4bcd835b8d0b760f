// The main screen, with the portal, the space lists and the timeline on its three tabs. The scene
// parameter `showTab` (1 to 3) picks one; without it home opens where the user was last.
#pragma once

#include "timeline/card/scroll_play_controller.h"
#include "timeline/home/home_view.h"
#include "timeline/home/timeline_view.h"

namespace vx::timeline {

class Home : public Scene {
 public:
  static constexpr auto kName = "home";

  explicit Home(App& app) : app_(app) {}

  void createScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;
  void destroyScene() override;

 private:
  void addPortalTab();
  void addSpacesTab();
  void addTimelineTab();
  void displayOtherTab(HomeTab id);
  void displayTimeline();
  void stopCards();
  void showBars(bool shown);
  void refresh();

  App& app_;
  std::optional<HomeView> frame_;
  std::optional<TimelineView> timelineView_;
  std::optional<ScrollPlayController> playController_;  // during a visit
  int ticks_ = 0;
};

}  // namespace vx::timeline

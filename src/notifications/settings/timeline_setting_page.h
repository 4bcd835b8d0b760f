// The own timeline's matters on one page: the own voices, followings and followers, and the
// background picture of the timeline.
#pragma once

#include "contracts/app.h"
#include "platform/device.h"

namespace vx::notifications {

inline constexpr auto kTimelineSettingPage = "leftMenu_lib.timelineSettingPage";

class TimelineSettingPage : public Scene {
 public:
  explicit TimelineSettingPage(App& app) : app_(app) {}

  void createScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;

 private:
  void rebuildPreview();
  void openMenu();
  void pick(MediaSource source);
  void reset();

  App& app_;
  Group preview_;
  double backgroundRowY_ = 0;
};

}  // namespace vx::notifications

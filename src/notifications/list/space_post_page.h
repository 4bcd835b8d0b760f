// One post of an open space, shown outside its room. The scene's param `data` is the post's record.
#pragma once

#include "contracts/app.h"

namespace vx::notifications {

class SpacePostPage : public Scene {
 public:
  static constexpr auto kName = "spacePostPage";

  explicit SpacePostPage(App& app) : app_(app) {}

  void willEnterScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;

 private:
  App& app_;
};

}  // namespace vx::notifications

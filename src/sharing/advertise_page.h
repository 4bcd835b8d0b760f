// The scene that asks the user to tell their friends about the app.
#pragma once

#include "contracts/app.h"

namespace vx::sharing {

inline constexpr char kAdvertisePage[] = "leftMenu_lib.advertisePage";

class AdvertisePage : public Scene {
 public:
  explicit AdvertisePage(App& app) : app_(app) {}

  void createScene(const Json& params) override;
  void willEnterScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;
  void destroyScene() override;

 private:
  App& app_;
};

}  // namespace vx::sharing

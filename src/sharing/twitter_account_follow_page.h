// The page of the left menu that asks the user to follow the app's own Twitter account.
#pragma once

#include "contracts/app.h"

namespace vx::sharing {

inline constexpr char kTwitterAccountFollowPage[] = "leftMenu_lib.twitterAccountFollowPage";

class TwitterAccountFollowPage : public Scene {
 public:
  explicit TwitterAccountFollowPage(App& app) : app_(app) {}

  void createScene(const Json& params) override;
  void willEnterScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;

 private:
  void follow();

  App& app_;
};

}  // namespace vx::sharing

// The users whom the server ranks as rising, each in a user row with a follow toggle. Server-driven
// screens open it by name.
#pragma once

#include <memory>

#include "contracts/app.h"

namespace vx::discovery {

inline constexpr char kHotUser[] = "Controller.hotUser";

class UserlistModel;
class HotUserView;

class HotUserPage : public Scene {
 public:
  explicit HotUserPage(App& app);
  ~HotUserPage() override;

  void willEnterScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;

 private:
  App& app_;
  std::unique_ptr<UserlistModel> model_;
  std::unique_ptr<HotUserView> view_;
};

}  // namespace vx::discovery

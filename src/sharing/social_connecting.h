// One network, whether it is connected, and a button that connects it. Server-driven screens open
// it by name with the parameter `name`.
#pragma once

#include <string>

#include "contracts/app.h"

namespace vx::sharing {

inline constexpr char kSocialConnecting[] = "leftMenu_lib.socialConnecting";

class SocialConnecting : public Scene {
 public:
  explicit SocialConnecting(App& app) : app_(app) {}

  void createScene(const Json& params) override;
  void willEnterScene(const Json& params) override;

 private:
  void fill();
  void connect();

  App& app_;
  std::string name_;
  // "1" connected, "0" not; empty while unknown (and for a network that has no connection here).
  std::string state_;
  Text title_;
  Group icon_;
  Text label_;
};

}  // namespace vx::sharing

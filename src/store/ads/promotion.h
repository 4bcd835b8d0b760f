// The ad network's offer wall in a web pop-up below the status bar. It marks itself as on screen
// when its page reaches the network's wall, and cannot be opened again until it has closed.
#pragma once

#include "contracts/app.h"
#include "ui/sheet.h"

namespace vx::store {

class Promotion {
 public:
  static constexpr auto kPage = "/ads/ad_wall_01.html";

  explicit Promotion(App& app) : app_(app) {}

  void show();
  bool isVisible() const { return isVisible_; }

 private:
  // Whether the pop-up stays open for the address it asks for.
  bool follow(const std::string& url);
  void close();

  App& app_;
  bool isVisible_ = false;
  ui::Sheet popup_;
};

}  // namespace vx::store

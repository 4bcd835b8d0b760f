// The popups and toasts that the core asks for.
#pragma once

#include "contracts/ui.h"
#include "ui/sheet.h"

namespace vx::ui {

class UiServices : public contracts::Ui {
 public:
  explicit UiServices(App& app) : app_(app) {}

  void showConnectionError() override;
  void showPageNotFound() override;
  void showLayout(const std::string& layout) override;

 private:
  App& app_;
  Sheet connectionError_;
};

}  // namespace vx::ui

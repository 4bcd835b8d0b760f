// "leftMenu_lib.presentPage": one present, the condition that earns it, and its download. Whether
// the condition is met and whether the present was had already, only the server says.
#pragma once

#include "store/presents/item_page.h"

namespace vx::store {

class PresentPage : public ItemPage {
 public:
  explicit PresentPage(App& app);

  void createScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void willEnterScene(const Json& params) override;

  void loadPresent();
  // Runs the action of a condition, and `done` once that has ended.
  void runCondition(const std::string& type, const std::string& value, const Action& done);
  void downloadPresent();

 private:
  enum class State { open, downloaded, unmet };

  void load() override { loadPresent(); }
  void showState(State state);
  void layOutBand(const std::string& detail, const std::string& type, const std::string& value);
  void addConditionButton(const std::string& type, const std::string& value);

  bool tapLatch_ = false;
  bool followed_ = false;
  Group band_;
  Group state_;
};

}  // namespace vx::store

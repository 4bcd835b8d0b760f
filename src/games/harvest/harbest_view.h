// The harvest field: point objects float in zero gravity, bounce off the edges and each other,
// and are picked by a tap. Above them the user's points, and two buttons for the bonuses.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "contracts/app.h"
#include "games/harvest/harbest_model.h"
#include "platform/physics/physics.h"

namespace vx::games {

struct HarvestBack {
  static constexpr std::string_view name = "harbest_view-tapBackBtn";
};
struct HarvestPotionTap {
  static constexpr std::string_view name = "harbest_view-potion-tap";
  std::string value;
};
struct HarvestReviewTap {
  static constexpr std::string_view name = "harbest_view-review";
};
struct HarvestTweetTap {
  static constexpr std::string_view name = "harbest_view-tweet";
};

// Both while the screen is built; nothing needs them.
struct HarvestChangeStatusFinish {
  static constexpr std::string_view name = "harbest_view-changeStatus-finish";
};
struct HarvestCreateFinish {
  static constexpr std::string_view name = "harbest_view-create-finish";
};

class HarbestView : public EventDispatcher {
 public:
  explicit HarbestView(App& app) : app_(app) {}
  ~HarbestView();

  Group create(const Group& parent);
  void destroy();
  void removePotion(const std::string& key);
  // Places one point object at a random place of the field.
  void addPotion();
  void hideButton(const Group& button) const { button.setVisible(false); }

  Group reviewBtn;
  Group twitterBtn;
  int potionCount() const { return static_cast<int>(potion.size()); }
  PhysicsWorld* world() const { return world_.get(); }

 private:
  void setButtons(bool is_reviewed, bool is_shared);
  void showAd(const char* slot);

  App& app_;
  Group group_;
  Group melo_area_;
  Text my_melo_;
  int counted_ = 0;  // what the counter shows: the points, and each pick on top
  std::map<std::string, Image> potion;
  std::unique_ptr<PhysicsWorld> world_;
  std::vector<Point> outline_;
  Scope scope_;
};

}  // namespace vx::games

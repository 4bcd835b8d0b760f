// One gacha: its prizes with their rarity frames and owned marks, its price, and the button that
// leads to the draw.
#pragma once

#include <optional>

#include "games/gacha/gacha_frame.h"
#include "games/gacha/gacha_record.h"

namespace vx::games {

inline constexpr char kGachaPage[] = "Controller.gacha";

// The page's back button was tapped.
struct GachaBackTap {
  static constexpr std::string_view name = "gacha_view-tapBackBtn";
};
// The play button was tapped. `price` is the gacha's, none when it is no number.
struct GachaPlayTap {
  static constexpr std::string_view name = "gacha_view-play";
  std::optional<double> price;
};

// The scene, and the page that it shows, which tells it of its back and play buttons.
class GachaPage : public Scene, public EventDispatcher {
 public:
  explicit GachaPage(App& app) : app_(app) {}

  void willEnterScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;
  // Takes the prizes away, leaving an empty grid that is not shown.
  void reload();

 private:
  void show(const std::optional<GachaRecord>& record);
  void createProducts(const std::vector<GachaCardRecord>& prizes);
  void createProduct(const Group& slot, const GachaCardRecord& card);
  // Asks for a draw at the price of the gacha on show.
  void play();
  void playTapped(const GachaPlayTap& tap);

  App& app_;
  std::int64_t id_ = 0;
  std::string deal_token_;
  std::optional<double> price_;
  Group page_;
  std::optional<GachaFrame> frame_;
  Group title_;
  Group playBtn_;
  Group grid_;
};

}  // namespace vx::games

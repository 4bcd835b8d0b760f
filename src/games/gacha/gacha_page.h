// One gacha: its prizes with their rarity frames and owned marks, its price, and the button that
// leads to the draw.
#pragma once

#include <optional>

#include "games/gacha/gacha_frame.h"
#include "games/gacha/gacha_record.h"

namespace vx::games {

inline constexpr char kGachaPage[] = "Controller.gacha";

class GachaPage : public Scene {
 public:
  explicit GachaPage(App& app) : app_(app) {}

  void willEnterScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;

 private:
  void show(const std::optional<GachaRecord>& record);
  void createProducts(const std::vector<GachaCardRecord>& prizes);
  void createProduct(const Group& slot, const GachaCardRecord& card);
  void play();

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

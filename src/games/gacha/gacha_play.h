// The draw: the stage, the deal journal around each play, and the ways back to the detail. The
// back key is dead from the entry until the card is shown, and from a retry until the next card.
#pragma once

#include <memory>

#include "core/back_library.h"
#include "games/gacha/draw_stage.h"
#include "games/gacha/gacha_model.h"

namespace vx::games {

inline constexpr char kGachaPlay[] = "Controller.gachaPlay";

class GachaPlay : public Scene {
 public:
  static constexpr double kCardDelay = 500;

  explicit GachaPlay(App& app) : app_(app) {}

  void willEnterScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;

 private:
  void pick(std::int64_t genre_id, bool retry);
  void played(const GachaPlayEvent& event);
  void putBack();
  void putBackAndGoBack();

  App& app_;
  std::int64_t id_ = 0;
  std::string deal_token_;
  std::optional<double> price_;
  std::string transaction_id_;
  bool busy_ = false;
  std::unique_ptr<DrawStage> stage_;
  core::BackEntry entry_;
};

}  // namespace vx::games

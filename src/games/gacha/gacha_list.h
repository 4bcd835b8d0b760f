// The list of gachas, from the left menu and the editors.
#pragma once

#include <optional>

#include "games/gacha/gacha_frame.h"
#include "games/gacha/gacha_record.h"

namespace vx::games {

inline constexpr char kGachaList[] = "Controller.gachaList";

// The page's back button was tapped.
struct GachaListBackTap {
  static constexpr std::string_view name = "gachaList_view-tapBackBtn";
};

// The scene, and the page that it shows, which tells it of its back button.
class GachaList : public Scene, public EventDispatcher {
 public:
  explicit GachaList(App& app) : app_(app) {}

  void willEnterScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;

 private:
  void show(const std::optional<std::vector<GachaRecord>>& list);

  App& app_;
  Group page_;
  std::optional<GachaFrame> frame_;
};

}  // namespace vx::games

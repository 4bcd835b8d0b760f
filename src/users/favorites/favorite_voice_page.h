// The posts that a user has favourited, in two tabs: timeline posts, which play as they scroll by,
// and space posts, which play on one after another.
#pragma once

#include "timeline/card/scroll_play_controller.h"
#include "timeline/favorites/favorite_model.h"
#include "ui/tab.h"
#include "users/user_scene.h"

namespace vx::users {

inline constexpr auto kFavoriteVoicePage = "lib.favoriteVoicePage";

class FavoriteVoicePage : public UserScene {
 public:
  explicit FavoriteVoicePage(App& app) : UserScene(app, kFavoriteVoicePage) {}

  void exitScene() override;

 private:
  void layOut(const Json& params) override;
  void load() override;
  void build(timeline::FavoriteKind kind);
  void showEmpty(timeline::FavoriteKind kind) const;

  ui::Tab tabs_;
  Owned<Group> content_;
  Ref<timeline::FavoriteModel> list_;
  std::unique_ptr<timeline::ScrollPlayController> playController_;
  Timer delayedBuild_;
};

}  // namespace vx::users

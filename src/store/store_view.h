// The popups around the user's points: the one that says a draw costs more than they have, a
// loading box with the mascot, and the coin popup that offers a rewarded video. Each is up at most
// once, and its events go out on this module.
#pragma once

#include <string>
#include <vector>

#include "contracts/app.h"
#include "core/back_library.h"

namespace vx::store {

struct ShortPointShown {
  static constexpr std::string_view name = "store_view-showShortPointPopup";
};
struct ShortPointAnswer {
  static constexpr std::string_view name = "store_view-shortPointBtn";
  std::string status;  // "yes" or "no"
};
struct StorePopupShown {
  static constexpr std::string_view name = "store_view-showStorePopup";
};
struct ShopPopupClosed {
  static constexpr std::string_view name = "store_view-closeShopPopup";
};

struct StoreItem {
  std::string id;  // "ads" is the rewarded video
  bool limited = false;
};

class StoreView : public EventDispatcher {
 public:
  static constexpr double kFadeTime = 300;

  explicit StoreView(App& app) : app_(app) {}

  // The popup answers, and stays until its caller closes it.
  void showShortPointPopup();
  void closeShortPointPopup();
  // Up from the opening to the end of the fade.
  bool isShortPointPopupUp() const { return bool(shortPointPopupGroup_); }
  // Ends when the popup has gone.
  Lifetime shortPointLifetime() const { return shortPointPopupGroup_.lifetime(); }

  void showLoadingModal();
  void closeLoadingModal();

  void showStorePopup();
  void setItems(const std::vector<StoreItem>& items);
  void closeShopPopup();

 private:
  void shortPointBtn(const std::string& status);
  void shopPopupCloseBtn();
  void fadeAway(Group& popup);
  void nextMascot(int frame);

  App& app_;
  Group shortPointPopupGroup_;
  core::BackEntry shortPointBack_;
  Group loadingModalGroup_;
  Group mascot_;
  Group shopPopupGroup_;
  Group itemGroup_;
  Group shopLoading_;
  bool shopTall_ = true;
};

}  // namespace vx::store

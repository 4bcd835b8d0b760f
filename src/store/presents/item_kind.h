// What tells the presents apart from the store's products, which share their screens.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/app.h"

namespace vx::store {

inline constexpr char kPresentListPage[] = "leftMenu_lib.presentListPage";
inline constexpr char kStoreListPage[] = "leftMenu_lib.storeListPage";
inline constexpr char kPresentPage[] = "leftMenu_lib.presentPage";
inline constexpr char kStorePage[] = "leftMenu_lib.storePage";

struct ItemKind {
  const char* name;  // "present" or "store"
  const char* listScene;
  const char* pageScene;
  const char* nowPage;  // of the list
  const char* icon;
  const char* title;  // a text key
  const char* listUrl;
  const char* rows;  // the reply's array, and the keys of a row
  const char* typeKey;
  const char* idKey;
  const char* label;     // a text key: what the third line of a row is
  const char* thirdKey;  // the third line
  const char* nothing;   // a text key for an empty list
  const char* appEvent;  // sent when a list view is made; none when empty
};

inline constexpr ItemKind kPresents{.name = "present",
                                    .listScene = kPresentListPage,
                                    .pageScene = kPresentPage,
                                    .nowPage = "presentListPage",
                                    .icon = "Images/leftMenu/presentShopIcon.png",
                                    .title = "Presents",
                                    .listUrl = "/presents/present_list.php",
                                    .rows = "presents",
                                    .typeKey = "presentType",
                                    .idKey = "presentID",
                                    .label = "Condition",
                                    .thirdKey = "condition",
                                    .nothing = "PresentPageNothing",
                                    .appEvent = ""};

inline constexpr ItemKind kProducts{.name = "store",
                                    .listScene = kStoreListPage,
                                    .pageScene = kStorePage,
                                    .nowPage = "storeListPage",
                                    .icon = "Images/leftMenu/storeIcon.png",
                                    .title = "Store",
                                    .listUrl = "/store/list.php",
                                    .rows = "purchases",
                                    .typeKey = "purchaseType",
                                    .idKey = "purchaseID",
                                    .label = "Price",
                                    .thirdKey = "price",
                                    .nothing = "StorePageNothing",
                                    .appEvent = "C0303"};

// One row of a list: `PresentRowRecord` or `ProductRowRecord`.
struct ItemRowRecord {
  // Nothing when the reply has no list.
  static std::optional<std::vector<ItemRowRecord>> readList(const Json& reply,
                                                            const ItemKind& kind);

  std::string type;
  std::string id;  // sent as it came, number or text
  std::string image;
  std::string comment;
  std::string third;  // the condition or the price; empty when absent
};

// Names the present or product for its page, as a row or a link does.
void openItemPage(App& app, const ItemKind& kind, const std::string& type, const std::string& id);

}  // namespace vx::store

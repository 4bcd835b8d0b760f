// The lists of presents and of the store's products: five sorts in tabs, one row for each item,
// and a tap that opens the item's page.
#pragma once

#include "contracts/app.h"
#include "platform/display/scroll_view.h"
#include "store/presents/item_kind.h"
#include "ui/tab.h"

namespace vx::store {

// `presentListView` and `storeListView`.
class ItemListView {
 public:
  // The scroll view fills `frame` of `parent`.
  ItemListView(App& app, const ItemKind& kind, const Group& parent, Rect frame);

  // Loads the list of a sort (none, or a text) and lays out its rows. Only the newest request
  // is answered, so crossing replies cannot leave an earlier tab's rows.
  void show(std::optional<std::string> sort);
  // Removes the rows on show.
  void remove();

 private:
  void layOut(const std::vector<ItemRowRecord>& rows);
  void addRow(const ItemRowRecord& row, double y);

  App& app_;
  const ItemKind& kind_;
  ScrollView list_;
  Group rows_;
  Scope request_;
};

class ItemListPage : public Scene {
 public:
  ItemListPage(App& app, const ItemKind& kind) : app_(app), kind_(kind) {}

  void createScene(const Json& params) override;
  void willEnterScene(const Json& params) override;
  void exitScene() override;

 private:
  App& app_;
  const ItemKind& kind_;
  ui::Tab tabs_;
  Group listHolder_;
  std::optional<ItemListView> list_;
};

// `presentListPage` and `storeListPage`.
struct PresentListPage : ItemListPage {
  explicit PresentListPage(App& app) : ItemListPage(app, kPresents) {}
};
struct StoreListPage : ItemListPage {
  explicit StoreListPage(App& app) : ItemListPage(app, kProducts) {}
};

}  // namespace vx::store

// "leftMenu_lib.storePage": one product of the store, its sample, and whether the user owns it.
#pragma once

#include "store/presents/item_page.h"

namespace vx::store {

class StorePage : public ItemPage {
 public:
  explicit StorePage(App& app);

  void createScene(const Json& params) override;
  void loadProduct();

 private:
  void load() override { loadProduct(); }
};

}  // namespace vx::store

// The search screen's scene.
#pragma once

#include <memory>

#include "contracts/app.h"

namespace vx::discovery {

inline constexpr char kSearchPage[] = "lib.searchPage";

class SearchView;

class SearchPage : public Scene {
 public:
  explicit SearchPage(App& app);
  ~SearchPage() override;

  void willEnterScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;

 private:
  App& app_;
  std::unique_ptr<SearchView> view_;
};

}  // namespace vx::discovery

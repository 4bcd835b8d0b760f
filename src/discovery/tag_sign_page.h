// The tags that the server recommends, by category, and a search of tags by a word; every tag
// leads to its timeline.
#pragma once

#include "contracts/app.h"
#include "platform/display/native_views.h"
#include "platform/display/scroll_view.h"

namespace vx::discovery {

inline constexpr char kTagSignPage[] = "leftMenu_lib.tagSignPage";

class TagSignPage : public Scene {
 public:
  explicit TagSignPage(App& app) : app_(app) {}

  void createScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;

 private:
  // Without a word, the recommended tags.
  void load(const std::string& word);
  void showCategories(const Json& reply);
  void showFound(const Json& reply);
  void showEmpty();

  App& app_;
  ScrollView list_;
  Group chips_;
  TextField field_;
  Group loading_;
  std::string word_;
  Scope loads_;
};

}  // namespace vx::discovery

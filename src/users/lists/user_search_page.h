// People to follow: the popular accounts and the trend categories, and one category whole.
#pragma once

#include <string>

#include "contracts/app.h"
#include "ui/page_view.h"
#include "ui/tab.h"
#include "users/lists/user_row.h"

namespace vx::users {

inline constexpr auto kUserSearchPage = "leftMenu_lib.userSearchPage";
inline constexpr auto kTrendUserPage = "leftMenu_lib.trendUser";

// Its two tabs each rebuild their list from the first page at every tap.
class UserSearchPage : public Scene {
 public:
  explicit UserSearchPage(App& app) : app_(app) {}

  void createScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;

 private:
  enum class Kind { recommend, trend };
  void build();

  App& app_;
  ui::PageView page_;
  ui::Tab tabs_;
  Kind kind_ = Kind::recommend;
  Group list_;
};

// The param `data` is the category; the return from a user page brings it back with the follows
// made here.
class TrendUserPage : public Scene {
 public:
  explicit TrendUserPage(App& app) : app_(app) {}

  void willEnterScene(const Json& params) override;
  void enterScene(const Json& params) override;

 private:
  void draw();
  void followed(UserId uid, bool following);

  App& app_;
  Json category_;
};

// Opens the scene for a category of a trend list.
void openTrendUsers(App& app, const TrendCategoryRecord& category);

}  // namespace vx::users

// A user's ended open spaces, page by page: each can be played back or shared, and on one's own
// list deleted.
#pragma once

#include <vector>

#include "contracts/app.h"
#include "core/vxnetwork.h"
#include "openspace/open_space_record.h"
#include "platform/display/scroll_view.h"
#include "ui/page_view.h"

namespace vx::groupspace {

inline constexpr auto kMySpaceManagePage = "leftMenu_lib.mySpaceManagePage";

// The param `target_uid` names the user; without it the list is the user's own.
class MySpaceManagePage : public Scene {
 public:
  explicit MySpaceManagePage(App& app) : app_(app) {}

  void createScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void destroyScene() override;

 private:
  struct Row {
    Group group;
    openspace::OpenSpaceRecord record;
  };

  void fullLoad();
  void nextPage();
  void showEmpty() const;
  void append(const Json& spaces);
  void openMenu(const openspace::OpenSpaceRecord& record);
  void confirmDelete(SpaceId sid);
  void deleteRow(SpaceId sid);
  core::Fields fields(core::Fields more) const;

  App& app_;
  ui::PageView page_;
  ScrollView scrollView_;
  Group list_;
  std::vector<Row> rows_;
  UserId target_;
  std::string sort_;
  int page_number_ = 1;
  Group loading_;
  Scope loads_;  // a full load drops the replies of the loads before it
};

}  // namespace vx::groupspace

// Home's second tab: a bar with the create button and the choice of Space or Group, over one list.
#pragma once

#include <map>

#include "groupspace/list/closespacecell_view.h"
#include "openspace/list/openspacecell_view.h"
#include "ui/table_view.h"

namespace vx::groupspace {

// Lives in the page's group. A reply for the list that is not on show changes nothing.
class SpacelistView {
 public:
  enum class Tab { openspace, closespace };
  using OpenSpaces = std::vector<openspace::OpenSpaceRecord>;
  using Groups = std::vector<GroupSpaceRecord>;

  struct Actions {
    std::function<void(Tab)> first;  // that list was chosen, or pulled down
    std::function<void(Tab)> more;   // it was scrolled to its end
  };

  SpacelistView(App& app, const Group& page, const Group& tabMenu, Actions actions);

  void loading();
  void scrollToTop() const;
  void reloadUnreadNum(int count) const;

  void firstResponseOpenspace(const OpenSpaces& spaces);
  void moreResponseOpenspace(const OpenSpaces& spaces);
  void updateResponseOpenspace(const OpenSpaces& spaces);
  void firstResponseClosespace(const Groups& groups);
  void moreResponseClosespace(const Groups& groups);
  void updateResponseClosespace(const Groups& groups);
  // Ends the wait for a first page that will not come.
  void firstGaveUp(Tab tab);

 private:
  void createTabMenu(const Group& tabMenu);
  void select(Tab tab);
  void showSelected() const;
  void openWizard() const;
  void pulled();
  void endWaiting();
  void clearList();
  Group newRow();
  void showNoGroups() const;

  App& app_;
  const Group page_;
  const Actions actions_;
  Tab showedTab_ = Tab::openspace;

  ScrollView scrollView_;
  ui::PullArrow refreshIcon_;
  Timer refresh_;
  Group loading_;
  Group list_;
  int rows_ = 0;
  std::map<SpaceId, Ref<openspace::OpenspacecellView>> spaceCells_;
  std::map<SpaceId, Ref<ClosespacecellView>> groupCells_;

  Image createIcon_;
  Group badge_;
  Shape badgeBox_;
  Text badgeNumber_;
};

}  // namespace vx::groupspace

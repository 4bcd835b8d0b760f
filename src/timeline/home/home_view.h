// Home's frame: three pages side by side on a strip that follows a swipe, the title bar with a tab
// for each, and the drawers.
#pragma once

#include <map>

#include "timeline/home/home_model.h"

namespace vx::timeline {

struct HomeTabOptions {
  HomeTab id;
  std::string title;
  std::string offIcon;
  std::string onIcon;
  // Each may be left empty.
  Action firstDisplayFunction;  // at the first selection
  Action displayFunction;       // at every selection
  Action scrollTop;             // when the page on show is selected again
};

class HomeView {
 public:
  // A page's two groups, for its owner to fill.
  struct Contents {
    Group page;    // in the screen's coordinates
    Group tabBar;  // from the title bar's bottom edge; shows only while the page is selected
  };

  HomeView(App& app, const Group& parent);

  // Every tab is set, once, before the first selection.
  Contents setContents(HomeTabOptions options);
  void contensSelect(HomeTab id, bool instant = false);
  std::optional<HomeTab> getShowContents() const { return selected_; }
  // Takes a page, its tab bar and its tab away.
  void removeContents(HomeTab id);

  void hideTitleBar() { moveTitleBar(false); }
  void showTitleBar() { moveTitleBar(true); }

  Action swipEndAction;  // after every selection

 private:
  struct Page {
    HomeTabOptions options;
    Group page;
    Group tabBar;
    Group tab;  // its button on the title bar
    Image icon;
    Text title;
  };

  void slideTo(HomeTab id, double time) const;
  void swipe(const TouchEvent& event);
  void moveTitleBar(bool shown);

  App& app_;
  Group strip_;
  Group tabBars_;
  Group header_;  // the title bar and the drawers
  Group titleBar_;
  std::map<HomeTab, Page> pages_;
  std::optional<HomeTab> selected_;
  bool titleBarShown_ = true;
  double swipeStart_ = 0;
};

}  // namespace vx::timeline

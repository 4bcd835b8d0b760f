// A list of cells stacked by their heights, with the signs of refreshing and of loading more.
#pragma once

#include <memory>
#include <vector>

#include "contracts/app.h"
#include "platform/display/scroll_view.h"

namespace vx::ui {

struct PullToRefreshOptions;

// The sign above a list: an arrow that asks for a pull, or a spinner.
class PullArrow : public Group {
 public:
  PullArrow() = default;
  PullArrow(App& app, const Group& parent, Point center,
            const std::string& arrowImage = "Images/ui/pullArrow.png",
            const std::string& loadingImage = "Images/ui/spinner.png");

  // Turns the arrow up once letting go would refresh.
  void setArmed(bool armed) const;
  // Ending the loading of a list that is held lets it go back to its top.
  void setLoading(bool loading) const;
  bool isLoading() const { return spinner_.isVisible(); }

 private:
  friend PullArrow pullToRefresh(App& app, PullToRefreshOptions options);
  class Hold;

  Image arrow_;
  Image spinner_;
  std::shared_ptr<Hold> hold_;
};

struct PullToRefreshOptions {
  ScrollView scrollView;
  Point position{W / 2, -50};  // of the arrow, in the scrolling content
  double threshold = 100;
  std::optional<double> armAt;  // how far down the arrow turns; the threshold by default
  // Holds the list this far down while it refreshes: the refresh starts as soon as the pull
  // passes the threshold, and the list goes back up when the loading ends.
  std::optional<double> holdAt;
  Action onRefresh;
  // With a hold: once the refresh has been asked for, the next scroll event also ends the hold,
  // whether or not the refresh has answered; the list is free to move meanwhile.
  bool endAtNextScroll = false;
  // The arrow, and the mark that turns in its place while the list refreshes.
  std::string arrowImage = "Images/ui/pullArrow.png";
  std::string loadingImage = "Images/ui/spinner.png";
};

// Runs `onRefresh` when the list is let go beyond the threshold, or wheeled past its top. The
// arrow then spins, and asks no more, until the caller's setLoading(false).
PullArrow pullToRefresh(App& app, PullToRefreshOptions options);

struct TableCell {
  Group group;  // with its top at its origin
  std::int64_t id = 0;
  std::optional<double> height;  // the group's by default
  Transition moving;             // the list's own
};

struct TableViewOptions {
  Group group;  // a scroll view's content
  double y = 60;
  bool newLoad = false;   // makes `pullArrow`, above the first cell
  bool moreLoad = false;  // makes `loadingIcon`, hidden, which stays under the last cell
};

// Build cells in any group, such as group(): the list takes them over.
class TableView {
 public:
  TableView(App& app, const TableViewOptions& options);

  Group group() const { return group_; }
  const std::vector<TableCell>& cells() const { return cells_; }
  // Where the last cell ends.
  double bottom() const { return bottom_; }

  // Replaces the cells, appends, and puts new ones first and slides them into view.
  void request(std::vector<TableCell> cells);
  void more(std::vector<TableCell> cells);
  void newly(std::vector<TableCell> cells, const ScrollView& scrollView);

  std::optional<std::size_t> getListNum(std::int64_t id) const;
  // These two slide the cell sideways while the following ones make way.
  void remove(std::int64_t id);
  void insert(std::size_t index, TableCell cell);

  PullArrow pullArrow;
  Image loadingIcon;

 private:
  void adopt(TableCell& cell) const;
  void restack(std::size_t from, double time);
  void setBottom(double bottom);

  Group group_;
  double top_;
  double bottom_;
  std::vector<TableCell> cells_;
};

}  // namespace vx::ui

// The search screen's view: a search bar, three shortcuts while no word is typed, one row for each
// kind of search of a typed word, and the results of the chosen kind (or of all four) as they come.
#pragma once

#include <optional>
#include <string>

#include "contracts/app.h"
#include "discovery/search/search_lists.h"
#include "openspace/list/openspacelist_model.h"
#include "platform/display/native_views.h"
#include "platform/display/scroll_view.h"

namespace vx::discovery {

// The kinds that one step searches, each with its word.
struct SearchStep {
  std::optional<std::string> user;
  std::optional<std::string> tag;
  std::optional<std::string> space;
  std::optional<std::string> pastSpace;
};

class SearchView {
 public:
  // Builds the header and its field, which takes the keyboard at once.
  SearchView(App& app, const Group& group);

  void defaultSet();
  void inputDataSet(const std::string& word);
  void searchSet(const SearchStep& step);
  void refreshList();

 private:
  void addRow(double height, const std::function<void(const Group&)>& draw, Action action);
  void addUserRows(const std::vector<UserCellRecord>& users);
  void addTagRows(const std::vector<TagRecord>& tags);
  void addSpaceRows(const std::vector<openspace::OpenSpaceRecord>& spaces, bool past);
  // Every answer of the screen's own lists, whatever it holds.
  void answered(std::size_t records);
  // One request of a step has answered or been given up.
  void requestEnded();
  void endLoading();
  void cancel();

  App& app_;
  Group group_;
  Shape backdrop_;  // behind the results, which have no background of their own
  Group content_;
  ScrollView results_;
  TextField field_;
  Group loading_;

  UserlistModel users_;
  TaglistModel tags_;
  openspace::OpenspacelistModel spaces_;
  PastspacelistModel pastSpaces_;

  std::string word_;  // of the rows on show
  SearchStep step_;
  int expected_ = 0;
  int answers_ = 0;
  int outstanding_ = 0;
  bool hasResults_ = false;
  double nextRow_ = 0;
  Group zeroResults_;
};

}  // namespace vx::discovery

// An older list of the user's groups in plain rows, which counts its own pages.
#pragma once

#include <set>

#include "contracts/app.h"
#include "groupspace/group_space_record.h"
#include "ui/table_view.h"

namespace vx::core {
struct ServerReply;
}  // namespace vx::core

namespace vx::groupspace {

// Lives in the content of `scrollView`, which it fills: see DisplayObject::attach.
class CloseSpace {
 public:
  CloseSpace(App& app, const ScrollView& scrollView);

  // The first page anew. Without any group it offers to make one; otherwise the reply is kept in
  // the user's folder.
  void first();
  // The groups that are not listed yet, above the others. With `toTop` the list then goes to its
  // top with a sound, if the answer is still the one awaited, the list of groups is on show and
  // the shared state's `home_tab` is -1.
  void newly(const ScrollView& scrollView, bool toTop);
  // The next page.
  void more();
  // Answers that come after this change nothing.
  void leaveCloseSpaceList() { token_.clear(); }

  SpaceId highestSid() const { return highest_; }

 private:
  using Listener =
      std::function<void(const std::vector<GroupSpaceRecord>&, const core::ServerReply&)>;

  void request(std::optional<int> page, Listener listener);
  // Rows for the groups that are not listed yet.
  std::vector<ui::TableCell> newRows(const std::vector<GroupSpaceRecord>& groups);

  App& app_;
  const Group content_;
  ui::TableView table_;
  Group empty_;
  std::set<SpaceId> listed_;
  SpaceId highest_;
  int page_ = 1;
  std::string token_;
};

}  // namespace vx::groupspace

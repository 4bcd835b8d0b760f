// The sheet on which the user picks one of their groups to post the open space on show into.
#pragma once

#include <vector>

#include "contracts/group_picker.h"
#include "groupspace/group_space_record.h"
#include "ui/page_view.h"

namespace vx::groupspace {

// One sheet, which lives in its own group: see DisplayObject::attach.
class OsSelectSpaces {
 public:
  // Builds the sheet and opens it.
  OsSelectSpaces(App& app, const ui::Sheet& sheet);

  // Loads the list once the sheet has slid in.
  void open();
  void close() const { sheet_.close(); }

 private:
  void listArrived(const std::vector<GroupSpaceRecord>& groups);
  void showEmpty();
  void addRow(const Group& list, const GroupSpaceRecord& group, double y) const;
  void post(SpaceId group) const;

  App& app_;
  const ui::Sheet sheet_;
  const ui::PageView page_;
  Group loading_;
};

// What a list of groups shows without any: who may enter a group, and a button that makes one.
void showNoGroups(App& app, const Group& parent, Action onNewGroup);

// The way to it from earlier folders.
class GroupPicker : public contracts::GroupPicker {
 public:
  explicit GroupPicker(App& app) : app_(app) {}

  void selectSpaces(Lifetime owner) override;

 private:
  App& app_;
  ui::Sheet sheet_;
};

}  // namespace vx::groupspace

// A plain list of past spaces on rounded panels, each entered as an ended space. Nothing in the
// app shows it yet.
#pragma once

#include <vector>

#include "contracts/app.h"
#include "openspace/open_space_record.h"

namespace vx::openspace {

class PastspacelistView {
 public:
  explicit PastspacelistView(App& app) : app_(app) {}

  // One row for each record, in order, in a new group of `parent`, which it answers.
  Group createList(const Group& parent, const std::vector<OpenSpaceRecord>& records);
  void destory() const { list_.removeSelf(); }

 private:
  App& app_;
  Group list_;
};

}  // namespace vx::openspace

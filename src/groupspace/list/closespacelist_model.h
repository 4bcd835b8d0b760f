// The list of the groups that the user has joined: `app.get<ClosespacelistModel>()`.
#pragma once

#include "groupspace/group_space_record.h"
#include "openspace/list/list_pager.h"

namespace vx::groupspace {

class ClosespacelistModel : public openspace::ListPager<GroupSpaceRecord> {
 public:
  using ListPager::ListPager;

 private:
  void send(Lifetime owner, Mode mode, core::Request request) override;
  void receive(Mode mode, const Json& reply, Records records) override;
};

}  // namespace vx::groupspace

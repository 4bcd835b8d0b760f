// The posts of a group as a column.
#pragma once

#include "groupspace/group_space_record.h"
#include "openspace/post_list/post_list_controller.h"

namespace vx::groupspace {

class GroupPostList : public openspace::PostListController {
 public:
  GroupPostList(App& app, const Group& group);

  // The cached record; without one it is asked for, and null is answered.
  const GroupSpaceRecord* getInfo(SpaceId sid);

 private:
  int* cachedCommentCount() override;
};

}  // namespace vx::groupspace

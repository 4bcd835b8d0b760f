// The posts of a group as a column.
#pragma once

#include "openspace/post_list/post_list_controller.h"

namespace vx::groupspace {

class GroupPostList : public openspace::PostListController {
 public:
  GroupPostList(App& app, const Group& group);

 private:
  int* cachedCommentCount() override;
};

}  // namespace vx::groupspace

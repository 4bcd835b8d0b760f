// The posts of an open space as a column. Its poll also tells of the space's post limit and of
// users who were sent out.
#pragma once

#include "openspace/post_list/post_list_controller.h"

namespace vx::openspace {

class OpenspacePostList : public PostListController {
 public:
  OpenspacePostList(App& app, const Group& group);

  // The cached record. Without one it is asked for, and `onLoaded` runs once it is cached.
  const OpenSpaceRecord* getInfo(Action onLoaded);

  // Through the space cache, which keeps the marks and counts.
  void favorite(SpaceId sid);
  void favoriteDestory();
  // Permission 2, where only the owner posts, is explained in a note; the others say nothing.
  void setSpacePermission(int permission);

  // The run of voices ends from its own stop button, so this has nothing to do.
  void autoPlayerStop() const {}

  // For the two hooks below. Each shows at most once, and only in the column room.
  void alertPopup();
  void limitPopup(const Group& group);

  Hook<> alertLimitOfComment;        // the limit is near
  Hook<> limitOfComment;             // it has been reached
  bool limitPopupOfComment = false;  // an owner that hides posting itself sets this

 private:
  static constexpr int kDefaultLimit = 200;

  OpenSpaceRecord* cached() const;
  int* cachedCommentCount() override;
  bool isCurrentSpace() const override { return app_.G.openspace_id == sid_; }
  void readPoll(const Json& reply) override;
  void readPollEnd(const Json& reply) override;

  int commentMaxCount_ = kDefaultLimit;
  int remaining_ = 0;
  bool alertPopupOfComment_ = false;
};

}  // namespace vx::openspace

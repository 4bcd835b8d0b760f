// The scenes that list users: somebody's followings or followers, and the users of a notice.
#pragma once

#include <string>

#include "users/user_scene.h"

namespace vx::users {

// Shows the kind that `userListType` names. The own following list, while it is empty, gives way
// to the trend categories.
class FollowPage : public UserScene {
 public:
  explicit FollowPage(App& app) : UserScene(app, kFollowPage, true) {}

 private:
  void layOut(const Json& params) override;
  void load() override;
  Json backParams() const override;

  std::string type_;
  Json list_uid_;
  Json paramsData_;
};

// Its param `list_uid` is the users' ids joined by commas.
class NoticeUserListPage : public UserScene {
 public:
  explicit NoticeUserListPage(App& app) : UserScene(app, kNoticeUserListPage) {}

 private:
  void layOut(const Json& params) override;
  void load() override;

  std::string list_uid_;
};

}  // namespace vx::users

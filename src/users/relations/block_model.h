// The users whom the signed-in user has blocked. The list changes at once, and no reply is read.
#pragma once

#include <set>

#include "contracts/app.h"
#include "ui/menu.h"

namespace vx::users {

// Both are sent app-wide when the server has answered.
struct BlockFinishEvent {
  static constexpr auto name = "block_model-block-finish";
  UserId uid;
};

struct UnblockFinishEvent {
  static constexpr auto name = "block_model-unblock-finish";
  UserId uid;
};

class BlockModel {
 public:
  explicit BlockModel(App& app);

  bool checkBlocked(UserId uid) const { return usersList_.contains(uid); }
  // Takes in the `blocked_users` of the own profile.
  void addUsers(const Json& uids);

  // `action` runs once the list has changed, before the request goes out.
  void block(UserId target_uid, const Action& action = {});
  void unblock(UserId target_uid, const Action& action = {});
  // The menu row that blocks the user, or unblocks one who is blocked now, and then runs `action`.
  ui::MenuItem createBlockBtn(UserId target_uid, Action action = {});
  // Adds the users whom the server lists as blocked.
  void getList();

 private:
  template <class Event>
  void send(const char* path, UserId target_uid);

  App& app_;
  std::set<UserId> usersList_;
};

}  // namespace vx::users

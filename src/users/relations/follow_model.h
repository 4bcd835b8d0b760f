// Following and unfollowing. The state changes at once, and no reply is read.
#pragma once

#include <set>
#include <vector>

#include "contracts/app.h"

namespace vx::users {

// Announced for every follow and unfollow, so that all buttons for one user agree.
struct FollowEvent {
  UserId uid;
  bool following = false;
};

class FollowModel : public Vxobject<FollowEvent> {
 public:
  explicit FollowModel(App& app);

  // Whether post() or allPost() has followed the user in this session.
  bool check(UserId uid) const { return data_.contains(uid); }
  // Also moves the own following count, redraws the left menu and has the timeline reloaded.
  void post(UserId uid, bool follow);
  // One request for them all; the own count stays.
  void allPost(const std::vector<UserId>& uids, bool follow);

  // The bare requests, whose callers keep the count with moveCount(). `endAction` runs after the
  // reply, or when none can be had; guard it with Lifetime::guard.
  void following(UserId target_uid, Action endAction = {});
  // The same, telling the end action whether the server refused the follow or could not be asked.
  void following(UserId target_uid, std::function<void(bool refused)> endAction);
  void unfollow(UserId target_uid, Action endAction = {});
  void moveCount(bool followed);

  // Takes the own following list's first page into the followed set; `listener` runs once after.
  void getFollows();
  // Once the set has been filled, or a bulk request made: flips the user's entry.
  void follow(UserId uid);
  Action listener;

 private:
  void send(const std::vector<UserId>& uids, bool follow,
            const std::function<void(bool refused)>& endAction = {});
  void mark(UserId uid, bool follow);

  App& app_;
  std::set<UserId> data_;
  bool follow_geted_ = false;
};

}  // namespace vx::users

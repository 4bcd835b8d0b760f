// Accounts to follow, on one page: recommended ones, or friends found on another network. During
// the first run they can be followed all at once.
#pragma once

#include <set>
#include <vector>

#include "core/vxnetwork.h"
#include "users/lists/user_row.h"

namespace vx::users {

class SetUser {
 public:
  // Follows, followers and the users to invite are offered for pages that do not list them yet.
  enum class Type {
    recommend,
    twitter,
    facebook,
    google,
    follow,
    follower,
    invite_twitter,
    invite_facebook
  };

  struct Options {
    Type type = Type::recommend;
    UserId target;           // whose follows or followers
    bool firstEdit = false;  // the list of the first run's popular-accounts page
    Action requestEnded;     // after the reply, or when none can be had
    Action followCheck;      // after every change of check()
  };

  // To be attached to `group`, the content of a scroll view. Asks for the users at once.
  SetUser(App& app, const Group& group, Options options);

  const std::vector<UserRowRecord>& users() const { return users_; }
  // The listed users who have been followed since the list came.
  const std::set<UserId>& check() const { return check_; }
  // Follows every listed user with one request; the next call unfollows them. With mode 1 the
  // list counts as all followed afterwards, whichever way it went.
  void allCheck(int mode = 0);
  // Invites every user chosen in a list of users to invite, one request each.
  void invite() const;
  // Lists the users of a reply kept in the documents folder as "myfollower.json", as though it had
  // just come; a missing file lists nothing.
  void fileReqest();

 private:
  void request();
  void show(const core::ServerReply& reply);
  void showEmpty() const;
  void addRow(const UserRowRecord& user, double y);
  void drawAllFollowBtn();
  void followAction(UserId uid, bool following);

  App& app_;
  const Group group_;
  Options options_;
  std::vector<UserRowRecord> users_;
  std::set<UserId> check_;
  bool allFollow_ = false;
  Group allFollowBtn_;
};

}  // namespace vx::users

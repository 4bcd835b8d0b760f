// The follow button of lists, cards and notices, and the question before an unfollow.
#pragma once

#include <functional>
#include <string>

#include "contracts/app.h"

namespace vx::users {

inline constexpr Size kFollowToggleSize{104, 60};

struct FollowToggleOptions {
  Group group;
  Point position;  // of the centre
  UserId uid;
  std::string username;
  bool following = false;
  bool registeredOnly = true;  // a guest gets the guest popup
  // The pictures of the two states.
  std::string offImage = "Images/ver3_follow/followOffBtn.png";
  std::string onImage = "Images/ver3_follow/followOnBtn.png";
  // Sends the change; FollowModel::post by default.
  std::function<void(bool follow)> send;
  // What a tap does: follow or ask before an unfollow; only mark the user followed, asking
  // nothing; nothing at all; or turn the mark on and off, handing each new state to `send`
  // (choosing users to invite, which follows nobody).
  enum class OnTap { follow, markOnly, nothing, choose } onTap = OnTap::follow;
};

// It shows every later follow and unfollow of the user, wherever that is made.
class FollowToggle : public Group {
 public:
  FollowToggle() = default;
  // Draws nothing for the signed-in user.
  FollowToggle(App& app, FollowToggleOptions options);

  // Does what a tap does: follows at once, or asks and then unfollows.
  void flip() const;

 private:
  class State;
  Ref<State> state_;
};

// A menu of the user's name and one red row, with the text of `key`, that runs `action`.
void confirmAbout(App& app, Lifetime owner, const std::string& username, std::string_view key,
                  Action action);
void confirmUnfollow(App& app, Lifetime owner, const std::string& username, Action unfollow);

}  // namespace vx::users

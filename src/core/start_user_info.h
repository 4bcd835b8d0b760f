// The session start: from the stored profile to home, or to the first-run scene without one.
#pragma once

#include "core/vxnetwork.h"

namespace vx::core {

class StartUserInfo {
 public:
  explicit StartUserInfo(App& app) : app_(app) {}

  // Goes home at once with the stored profile, and asks the server for the current one.
  void request();
  // Keeps the profile of a new or logged-in account for request(). False, and nothing is kept,
  // when it lacks a uid or a token or cannot be written.
  bool store(const Json& profile);

  // Runs after each successful "/users/customer_info.php" reply has been applied.
  CallbackList<const ServerReply&> onProfile;

 private:
  void profileArrived(const ServerReply& reply);
  void reportBrokenFile();

  App& app_;
};

}  // namespace vx::core

// One friend of a connected account in the invite lists, with a check box that chooses them.
#pragma once

#include <string>

#include "contracts/app.h"
#include "sharing/invite_page_model.h"

namespace vx::sharing {

struct FriendCellOptions {
  Group group;
  double y = 0;
  SnsFriendRecord record;
  // The older view marks each row with its network, and records the choice in that network's map;
  // the Twitter list always records it as a Twitter choice.
  bool showNetwork = false;
  Action onChange;
};

struct FriendCell {
  Group group;
  // Takes true for "on" and false for "off".
  std::function<void(bool on)> changeCheck;
};

FriendCell createFriendCell(App& app, const FriendCellOptions& options);

}  // namespace vx::sharing

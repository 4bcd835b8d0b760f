// What earlier folders ask of the in-app notices.
#pragma once

#include <string>

#include "platform/events.h"

namespace vx::contracts {

class Notifications {
 public:
  virtual ~Notifications() = default;

  // Asks for the number of unread group posts, which goes to `unreadEvent`.
  virtual void getClosespaceBadge() = 0;
  virtual void pollingStop() = 0;

  // Held by whatever covers the page; banners wait meanwhile.
  Holds stop;
  // Closes the overlay on show when a banner is tapped.
  Hook<> tapedAction;
  Hook<int> unreadEvent;
};

}  // namespace vx::contracts

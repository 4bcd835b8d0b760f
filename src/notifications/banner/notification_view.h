// The banner that shows one in-app event over whatever screen is up. A tap follows its link.
#pragma once

#include "notifications/banner/notification_model.h"

namespace vx::notifications {

class NotificationView {
 public:
  explicit NotificationView(App& app);

  // Slides a banner in, and out again four seconds later. Gives nothing when the event is about
  // the space on screen, which then goes straight to `notificationEndEvent`.
  Group create(const AppNotificationRecord& event);
  bool getShowed() const { return static_cast<bool>(banner_); }

  // Runs when a banner has slid out or was left out, but not after a tap.
  Hook<> notificationEndEvent;

 private:
  bool isAboutSpaceOnScreen(const AppNotificationRecord& event) const;
  void draw(const AppNotificationRecord& event) const;
  void slideOutLater();

  App& app_;
  Owned<Group> banner_;
};

}  // namespace vx::notifications

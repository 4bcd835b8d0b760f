// Polls the server for in-app events while a user is signed in, and queues them for the banner.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "contracts/app.h"
#include "contracts/notifications.h"

namespace vx::notifications {

struct AppNotificationRecord {
  std::string message;
  std::string date;
  std::string userimage_url;
  std::string url;  // the deep link that a tap opens

  // Nothing unless `json` is an object.
  static std::optional<AppNotificationRecord> read(const Json& json);
};

class NotificationModel : public contracts::Notifications {
 public:
  explicit NotificationModel(App& app);

  // Ends the run that is going on, if any, and begins the next. The queue outlives both.
  void pollingStart();
  void pollingStop() override { run_.end(); }
  bool isStoped() const { return !run_.alive(); }
  void getClosespaceBadge() override;

  // The oldest event that does not concern the space on screen. Nothing while banners have to
  // wait; `getedEvents` then runs again a little later.
  std::optional<AppNotificationRecord> popEvent();

  // Runs after every poll, also a failed one.
  Hook<> getedEvents;

 private:
  void pollIn(double delay);
  void getNotification();
  void send(const char* path, NetworkListener listener);
  void take(const Json& reply);
  void tellUnread(const Json& reply) const;
  bool isHeld() const;

  App& app_;
  std::optional<std::string> hash_;  // of the last reply whose events were taken
  std::deque<AppNotificationRecord> queue_;
  Timer retry_;
  Scope run_;  // has ended while the poller is stopped
};

}  // namespace vx::notifications

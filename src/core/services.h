// Two services of the phone's vendors. These stand-ins send nothing anywhere; a phone build would
// provide its own through App::provide.
#pragma once

#include <string>

#include "contracts/app.h"

namespace vx::core {

class Analytics {
 public:
  explicit Analytics(App& app) : app_(app) {}
  virtual ~Analytics() = default;

  virtual void init(const std::string& applicationKey);
  virtual void logEvent(std::string_view name, const Json& params = {});

 private:
  App& app_;
};

// A push that the user opened, sent app-wide. The `url` of its `custom` object is a deep link.
struct PushEvent {
  static constexpr auto name = "notification";
  Json payload;
};

class PushService {
 public:
  explicit PushService(App& app) : app_(app) {}
  virtual ~PushService() = default;

  // Asks for badges, sounds and alerts, and fills `deviceToken`.
  virtual void registerForPushNotifications();

  std::string deviceToken;

 private:
  App& app_;
};

}  // namespace vx::core

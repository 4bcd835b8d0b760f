// Two services of the phone's vendors. These stand-ins send nothing anywhere; a phone build would
// provide its own through App::provide.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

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

// A push message as the service hands it over: its text, the data that came with it, and whether
// the app was in front.
struct PushMessage {
  std::string message;
  Json additionalData;
  bool isActive = false;
};

// The service's tags of this device, by name.
using PushTags = std::vector<std::pair<std::string, std::string>>;

class PushService {
 public:
  explicit PushService(App& app) : app_(app) {}
  virtual ~PushService() = default;

  // Asks for badges, sounds and alerts, and fills `deviceToken`.
  virtual void registerForPushNotifications();

  // Starts the service with the application's key and, for Android, the sender's number; every
  // message that arrives then goes to `onMessage`.
  virtual void init(const std::string& applicationKey, const std::string& senderNumber,
                    std::function<void(const PushMessage&)> onMessage);
  // Answers later with the device's tags.
  virtual void getTags(Lifetime owner, std::function<void(const PushTags&)> onTags);
  virtual void deleteTags(const std::vector<std::string>& names);
  virtual void sendTags(const PushTags& tags);

  std::string deviceToken;

 protected:
  // What this stand-in keeps in place of the service.
  std::function<void(const PushMessage&)> onMessage_;
  PushTags tags_;

 private:
  App& app_;
};

}  // namespace vx::core

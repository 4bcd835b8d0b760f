// A wrapper of the push service: it starts the service, shows its messages as alerts, registers
// the device with the server and gives the device the tags that the server asks for. The app's
// pushes go through the platform's own registration, so nothing loads it yet.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "contracts/app.h"
#include "core/services.h"

namespace vx::notifications {

// A wrong set-up of the wrapper, which is the program's fault.
class PushSetupError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class PushNotification {
 public:
  explicit PushNotification(App& app) : app_(app) {}

  // `options` holds `one_signal_application_key` and `google_product_number`, both texts.
  void init(const Json& options);
  // Tells the server of the device, and takes the id and tags that it answers.
  void register_();
  // Replaces all of the device's tags; only once the service has started.
  void syncTags(const Json& tags);
  void onPushMessage(const core::PushMessage& message);

  // The options from the app's settings.
  Json optionsFromConfig() const;

  std::optional<std::string> id;
  bool is_initialized = false;

 private:
  App& app_;
  Scope scope_;
};

}  // namespace vx::notifications

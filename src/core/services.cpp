#include "core/services.h"

#include "core/library.h"

namespace vx::core {

void Analytics::init(const std::string& /*applicationKey*/) { vxprint(app_, "analytics: started"); }

void Analytics::logEvent(std::string_view name, const Json& params) {
  vxprint(app_, "analytics: " + std::string(name) + (params.exists() ? ' ' + params.dump() : ""));
}

void PushService::registerForPushNotifications() { deviceToken = "local-" + app_.deviceID; }

}  // namespace vx::core

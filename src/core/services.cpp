#include "core/services.h"

#include <algorithm>

#include "core/library.h"

namespace vx::core {

void Analytics::init(const std::string& /*applicationKey*/) { vxprint(app_, "analytics: started"); }

void Analytics::logEvent(std::string_view name, const Json& params) {
  vxprint(app_, "analytics: " + std::string(name) + (params.exists() ? ' ' + params.dump() : ""));
}

void PushService::registerForPushNotifications() { deviceToken = "local-" + app_.deviceID; }

void PushService::init(const std::string& /*applicationKey*/, const std::string& /*senderNumber*/,
                       std::function<void(const PushMessage&)> onMessage) {
  onMessage_ = std::move(onMessage);
  vxprint(app_, "push: started");
}

void PushService::getTags(Lifetime owner, std::function<void(const PushTags&)> onTags) {
  app_.timers().post(std::move(owner), [this, onTags] { onTags(tags_); });
}

void PushService::deleteTags(const std::vector<std::string>& names) {
  std::erase_if(tags_,
                [&names](const auto& tag) { return std::ranges::count(names, tag.first) > 0; });
}

void PushService::sendTags(const PushTags& tags) {
  for (const auto& tag : tags) {
    std::erase_if(tags_, [&tag](const auto& old) { return old.first == tag.first; });
    tags_.push_back(tag);
  }
}

}  // namespace vx::core

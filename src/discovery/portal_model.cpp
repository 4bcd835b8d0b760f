#include "discovery/portal_model.h"

#include "core/vxnetwork.h"

namespace vx::discovery {

void PortalModel::getInfo() {
  dispatchEvent({.phase = PortalEvent::Phase::began});
  const Action failed = [this] {
    dispatchEvent({.phase = PortalEvent::Phase::ended, .result = PortalEvent::Result::failure});
  };
  const auto arrived = [this, failed](const core::ServerReply& reply) {
    // The page is a list of elements; anything else (an error object, a number) is no page, and
    // the one kept stays.
    if (!reply.json.isArray()) return failed();
    data = reply.json;
    dispatchEvent(
        {.phase = PortalEvent::Phase::ended, .result = PortalEvent::Result::success, .data = data});
  };
  const UserInfoData& user = app_.userInfoData;
  app_.get<core::Vxnetwork>().request(app_.lifetime(),
                                      {.url = "/portal/get.php",
                                       .fields = {{"uid", user.id}, {"token", user.token}},
                                       .listener = arrived,
                                       .gaveUp = failed});
}

}  // namespace vx::discovery

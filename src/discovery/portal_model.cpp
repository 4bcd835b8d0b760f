#include "discovery/portal_model.h"

#include "core/vxnetwork.h"

namespace vx::discovery {

void PortalModel::getInfo() {
  dispatchEvent({.phase = PortalEvent::Phase::began});
  const Action failed = [this] { dispatchEvent({.phase = PortalEvent::Phase::ended}); };
  const auto arrived = [this, failed](const core::ServerReply& reply) {
    if (!reply.json.exists()) return failed();
    data = reply.json;
    dispatchEvent({.phase = PortalEvent::Phase::ended, .data = data});
  };
  const UserInfoData& user = app_.userInfoData;
  app_.get<core::Vxnetwork>().request(app_.lifetime(),
                                      {.url = "/portal/get.php",
                                       .fields = {{"uid", user.id}, {"token", user.token}},
                                       .listener = arrived,
                                       .gaveUp = failed});
}

}  // namespace vx::discovery

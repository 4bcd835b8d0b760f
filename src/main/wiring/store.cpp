#include "core/start_user_info.h"
#include "main/wiring.h"
#include "store/ads/stand_ins.h"
#include "store/ads/vxads.h"
#include "store/stamps/stamp_area.h"
#include "store/style.h"
#include "store/transaction.h"

namespace vx {

void wireStore(App& app) {
  app.provide<contracts::Styles, store::Style>();
  app.provide<contracts::Stamps, store::StampArea>();
  app.provide<contracts::Ads, store::Vxads>();
  app.provide<AdmobPlugin, store::AdmobStandIn>();
  app.provide<ChartboostPlugin, store::ChartboostStandIn>();

  app.get<core::StartUserInfo>().onProfile.add(app.lifetime(), [&app](const core::ServerReply&) {
    app.get<store::Transaction>().check();
    if (auto& ads = app.get<store::Vxads>(); !ads.is_initialized()) ads.init();
  });
}

}  // namespace vx

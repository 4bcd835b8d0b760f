#include "core/links.h"
#include "core/scene_library.h"
#include "core/start_user_info.h"
#include "main/wiring.h"
#include "store/ads/stand_ins.h"
#include "store/ads/vxads.h"
#include "store/presents/item_list.h"
#include "store/presents/present_page.h"
#include "store/presents/store_page.h"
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

  using namespace store;
  addScene<PresentListPage>(app, kPresentListPage);
  addScene<StoreListPage>(app, kStoreListPage);
  addScene<PresentPage>(app, kPresentPage);
  addScene<StorePage>(app, kStorePage);
  auto& links = app.get<core::Links>();
  for (const ItemKind* kind : {&kPresents, &kProducts}) {
    links.addRoute(kind == &kPresents ? "presentList" : "storeList", [&app, kind](const auto&) {
      app.get<core::SceneLibrary>().gotoScene(kind->listScene, {}, Effect::fromRight,
                                              sceneTimer[1]);
    });
    // The page of one item, named by the link alone.
    links.addRoute(kind->name, [&app, kind](const core::DeepLink& link) {
      if (link["status_type"].empty() || link["status_id"].empty()) return;
      app.G.DownloadType = link["status_type"];
      app.G.DownloadID = link["status_id"];
      app.get<core::SceneLibrary>().gotoScene(kind->pageScene, {}, Effect::fromRight,
                                              sceneTimer[1]);
    });
  }

  app.get<core::StartUserInfo>().onProfile.add(app.lifetime(), [&app](const core::ServerReply&) {
    app.get<store::Transaction>().check();
    if (auto& ads = app.get<store::Vxads>(); !ads.is_initialized()) ads.init();
  });
}

}  // namespace vx

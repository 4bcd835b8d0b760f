#include "core/start_user_info.h"
#include "games/gacha/gacha_list.h"
#include "games/gacha/gacha_page.h"
#include "games/gacha/gacha_play.h"
#include "games/harvest/harbest.h"
#include "main/wiring.h"
#include "store/store_view.h"

namespace vx {

void wireGames(App& app) {
  using namespace games;
  addScene<GachaList>(app, kGachaList);
  addScene<GachaPage>(app, kGachaPage);
  addScene<GachaPlay>(app, kGachaPlay);
  addScene<Harbest>(app, kHarbest);

  // Either answer closes the short-of-points popup, on whatever page it is still up.
  app.get<store::StoreView>().addEventListener<store::ShortPointAnswer>(
      app.lifetime(), [&app](const store::ShortPointAnswer&) {
        app.get<store::StoreView>().closeShortPointPopup();
      });

  // A harvest left unposted by an earlier run goes at the first profile of this one.
  app.get<HarbestModel>();
  app.get<core::StartUserInfo>().onProfile.add(
      app.lifetime(), [&app, posted = std::make_shared<bool>(false)](const core::ServerReply&) {
        if (!std::exchange(*posted, true)) app.get<HarbestModel>().postMelo(true);
      });
}

}  // namespace vx

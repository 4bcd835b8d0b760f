#include "core/links.h"
#include "groupspace/closespace_model.h"
#include "groupspace/room/close_space_tweet.h"
#include "main/wiring.h"

namespace vx {

void wireGroupspace(App& app) {
  using namespace groupspace;
  addScene<CloseSpaceTweet>(app, kGroupScene);
  app.get<core::Links>().addRoute(kGroupScene, [&app](const core::DeepLink& link) {
    if (const auto sid = link.status<SpaceId>()) enterGroup(app, sid);
  });
}

}  // namespace vx

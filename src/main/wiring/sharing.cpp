#include "sharing/sharing.h"

#include "core/links.h"
#include "core/scene_library.h"
#include "core/start_user_info.h"
#include "main/wiring.h"
#include "platform/facebook.h"
#include "sharing/advertise_page.h"
#include "sharing/share_page_model.h"
#include "sharing/social_connecting.h"

namespace vx {

void wireSharing(App& app) {
  using namespace sharing;
  app.provide<contracts::Sharing, Sharing>();
  app.provide<FacebookLibrary, FacebookStandIn>();

  addScene<AdvertisePage>(app, kAdvertisePage);
  addScene<SocialConnecting>(app, kSocialConnecting);
  app.get<core::Links>().addRoute("advertisePage", [&app](const core::DeepLink&) {
    app.get<core::SceneLibrary>().gotoScene(kAdvertisePage);
  });
  app.get<core::StartUserInfo>().onProfile.add(
      app.lifetime(), [&app](const core::ServerReply& reply) {
        app.get<ShareModel>().setTemplates(reply["share_comment"]);
        app.get<SharePageModel>().getSharePageData(app.lifetime(), kInviteShare);
      });
}

}  // namespace vx

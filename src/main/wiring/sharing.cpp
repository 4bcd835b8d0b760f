#include "sharing/sharing.h"

#include "core/links.h"
#include "core/scene_library.h"
#include "core/start_user_info.h"
#include "main/wiring.h"
#include "platform/facebook.h"
#include "sharing/advertise_page.h"
#include "sharing/invite_page.h"
#include "sharing/share_page_model.h"
#include "sharing/social_connecting.h"
#include "sharing/twitter_account_follow_page.h"

namespace vx {

void wireSharing(App& app) {
  using namespace sharing;
  app.provide<contracts::Sharing, Sharing>();
  app.provide<FacebookLibrary, FacebookStandIn>();

  addScene<AdvertisePage>(app, kAdvertisePage);
  addScene<SocialConnecting>(app, kSocialConnecting);
  addScene<InvitePage>(app, kInvitePage);
  addScene<TwitterAccountFollowPage>(app, kTwitterAccountFollowPage);
  for (const char* page : {"sharePage", "invitePage"}) {
    app.get<core::Links>().addRoute(page, [&app](const core::DeepLink&) {
      app.get<core::SceneLibrary>().gotoScene(kInvitePage);
    });
  }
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

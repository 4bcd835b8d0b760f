#include "sharing/facebook_maneger.h"

#include "core/session.h"
#include "core/set_user_info.h"
#include "core/translations.h"
#include "core/vxnetwork.h"
#include "ui/response_popup.h"

namespace vx::sharing {

FacebookManeger::FacebookManeger(App& app) : app_(app) {
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] { attempt_.end(); });
}

void FacebookManeger::connect(Lifetime owner, Action endAction) {
  endAction_.set(std::move(owner), std::move(endAction));
  auto& library = app_.get<FacebookLibrary>();
  library.login(attempt_.renew(), app_.config.facebookAppId, {"publish_stream"},
                [this, &library](const std::optional<FacebookSession>& session) {
                  if (!session) return;
                  library.requestMe(attempt_, [this, session](const auto& me) {
                    if (me) postInfo(*session, Json::parse(*me));
                  });
                });
}

void FacebookManeger::postInfo(const FacebookSession& session, const Json& me) {
  const auto onReply = [this](const core::ServerReply& reply) {
    if (!reply.succeeded()) return void(ui::toast(app_, core::tr(app_, "FailedToConnectSns")));
    app_.userInfoData.connectFacebook = true;
    app_.get<core::SetUserInfo>().reload();
    endAction_.runOnce();
  };
  app_.get<core::Vxnetwork>().networkRequest2(
      attempt_, {.url = "/account/post_facebook_info.php",
                 .fields = core::userFields(app_, {{"access_token", session.token.value_or("A")},
                                                   {"expiration", session.expiration.value_or("B")},
                                                   {"fbUsername", me["name"].text()},
                                                   {"fbId", me["id"].text()}}),
                 .listener = onReply});
}

void FacebookManeger::apprequest() {
  const Lifetime session = app_.get<core::Session>().lifetime();
  const auto log = [this, session](const std::optional<std::string>& response) {
    if (!response || response->find("fbconnect://success") == std::string::npos) return;
    app_.get<core::Vxnetwork>().networkRequest2(session,
                                                {.url = "/share/invite_log.php",
                                                 .fields = {{"token", app_.userInfoData.token},
                                                            {"uid", app_.userInfoData.id},
                                                            {"sns", "facebook"},
                                                            {"language", app_.isLanguage}}});
  };
  auto& library = app_.get<FacebookLibrary>();
  library.login(session, app_.config.facebookAppId, {}, [=, this, &library](const auto& loggedIn) {
    if (!loggedIn) return;
    library.showRequestDialog(session,
                              {{"message", core::tr(app_, "AppRequest_Message")},
                               {"title", core::tr(app_, "AppRequest_Title")},
                               {"filters", "app_non_users"},
                               {"data", facebookRequestData}},
                              log);
  });
}

}  // namespace vx::sharing

#include "sharing/facebook_maneger.h"

#include "core/session.h"
#include "core/set_user_info.h"
#include "core/translations.h"
#include "core/vxnetwork.h"
#include "sharing/vx_text_field.h"
#include "ui/response_popup.h"

namespace vx::sharing {

FacebookManeger::FacebookManeger(App& app) : app_(app) {
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] { attempt_.end(); });
}

void FacebookManeger::login(Lifetime owner, Action endAction) {
  Action connected;
  if (endAction) {
    connected = [this, endAction = std::move(endAction)] {
      app_.userInfoData.connectFacebook = true;
      endAction();
    };
  }
  facebookLogin(std::move(owner), std::move(connected));
}

void FacebookManeger::facebookLogin(Lifetime owner, Action endAction) {
  command_ = Command::fetchMe;
  if (endAction) endAction_.set(std::move(owner), std::move(endAction));
  startLogin();
}

void FacebookManeger::facebookPostMsg(const std::string& message) {
  command_ = Command::postMessage;
  textMessage_ = message;
  startLogin();
}

void FacebookManeger::facebookLogOut() {
  constexpr auto kOldTokenFile = "facebook.txt";
  if (app_.files().checkDocument(kOldTokenFile)) app_.files().deleteDocument(kOldTokenFile);
  session_.reset();
  command_ = Command::loggedOut;
  attempt_.end();
  app_.get<FacebookLibrary>().logout();
}

void FacebookManeger::startLogin() {
  auto& library = app_.get<FacebookLibrary>();
  library.login(attempt_.renew(), app_.config.facebookAppId, {"publish_stream"},
                [this, &library](const std::optional<FacebookSession>& session) {
                  if (!session || command_ != Command::fetchMe) return;
                  session_ = session;
                  library.requestMe(attempt_, [this](const auto& me) {
                    if (me && command_ == Command::fetchMe) postInfo(*session_, Json::parse(*me));
                  });
                });
}

void FacebookManeger::postInfo(const FacebookSession& session, const Json& me) {
  const auto fail = [this] { ui::toast(app_, core::tr(app_, "FailedToConnectSns")); };
  const auto onReply = [this, fail](const core::ServerReply& reply) {
    if (!reply.succeeded()) return fail();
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
                 .listener = onReply,
                 .gaveUp = fail});
}

void FacebookManeger::whenConnected(const Action& action) {
  if (app_.userInfoData.connectFacebook) return action();
  connect(app_.get<core::Session>().lifetime(), action);
}

void FacebookManeger::post(const NetworkPost& share) {
  whenConnected([this, share] {
    app_.get<core::Vxnetwork>().networkRequest2(
        app_.lifetime(), {.url = "/share/post.php",
                          .fields = core::userFields(app_, {{"type", share.type},
                                                            {"postFacebook", 1},
                                                            {"status", share.status},
                                                            {"sub_status", share.sub_status},
                                                            {"message", share.msg}})});
  });
}

void FacebookManeger::share(const std::string& type, const std::string& status) {
  const auto postAction = [this, type, status](const std::string& text) {
    if (type == "openspace" || type == "openspaceComment" || type == "timelineComment") {
      post({.type = type, .status = status, .msg = text});
    }
  };
  whenConnected([this, postAction] {
    app_.get<VxTextField>().share({.image = Sns::facebook, .postAction = postAction});
  });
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

#include "core/vxnetwork.h"

#include "contracts/account.h"
#include "contracts/ads.h"
#include "contracts/drawers.h"
#include "contracts/ui.h"
#include "core/library.h"
#include "core/session.h"
#include "core/set_user_info.h"
#include "platform/device.h"

namespace vx::core {
namespace {

struct RetryRule {
  double delay;
  int limit;
};

constexpr RetryRule kTransportRetry{50, 100};
constexpr RetryRule kStatusRetry{6000, 10};

}  // namespace

struct Vxnetwork::Call {
  Lifetime session;
  Lifetime owner;
  Request request;
  HttpRequest http;
  bool readsPoints = false;
  int transportFailures = 0;
  int statusFailures = 0;

  void giveUp() const {
    if (owner && request.gaveUp) request.gaveUp();
  }
};

Fields sessionFields(const App& app, const Fields& more) {
  Fields fields{{"token", app.userInfoData.token}, {"uid", app.userInfoData.id}};
  fields.insert(fields.end(), more.begin(), more.end());
  return fields;
}

Fields userFields(const App& app, const Fields& more) {
  Fields fields = sessionFields(app, {{"language", app.isLanguage}});
  fields.insert(fields.end(), more.begin(), more.end());
  return fields;
}

void Vxnetwork::request(Lifetime owner, Request request) {
  request.fields.insert(request.fields.begin(), {"token", app_.userInfoData.token});
  start(std::move(owner), std::move(request), true);
}

void Vxnetwork::networkRequest2(Lifetime owner, Request request) {
  start(std::move(owner), std::move(request), false);
}

void Vxnetwork::showRemotePopup(const std::string& url) {
  networkRequest2(app_.lifetime(),
                  {.url = url,
                   .fields = userFields(app_, {{"width", W},
                                               {"height", app_.H},
                                               {"platform", app_.device().info().platformName()}}),
                   .listener = [this](const ServerReply& reply) {
                     app_.get<contracts::Ui>().showLayout(reply.response);
                   }});
}

void Vxnetwork::start(Lifetime owner, Request request, bool readsPoints) {
  if (request.url.starts_with('/')) request.url.insert(0, app_.config.urlBase);
  HttpRequest http = request.fields.empty()
                         ? HttpRequest{.url = request.url, .timeout = kTimeout}
                         : MultipartFormData(request.fields).post(request.url, kTimeout);
  const auto call = std::make_shared<Call>(Call{app_.get<Session>().lifetime(), std::move(owner),
                                                std::move(request), std::move(http), readsPoints});
  if (app_.config.isOwnServer(call->http.url)) {
    attempt(call);
  } else {
    app_.timers().post(call->session, [call] { call->giveUp(); });
  }
}

void Vxnetwork::attempt(const std::shared_ptr<Call>& call) {
  app_.network().request(call->session, call->http,
                         [this, call](const NetworkEvent& event) { answered(call, event); });
}

void Vxnetwork::answered(const std::shared_ptr<Call>& call, const NetworkEvent& event) {
  if (event.ok()) {
    const ServerReply reply{event.response, Json::parse(event.response)};
    if (call->owner && call->request.listener) call->request.listener(reply);
    if (call->session) actOnFlags(reply, call->readsPoints);
    return;
  }
  // The server may have acted on an attempt that timed out, so that is not sent again.
  if (event.timedOut) return call->giveUp();

  const RetryRule rule = event.isError() ? kTransportRetry : kStatusRetry;
  int& failures = event.isError() ? call->transportFailures : call->statusFailures;
  if (++failures < rule.limit) {
    app_.timers().performWithDelay(call->session, rule.delay, [this, call] { attempt(call); });
    return;
  }
  call->giveUp();
  app_.get<contracts::Ui>().showConnectionError();
}

void Vxnetwork::actOnFlags(const ServerReply& reply, bool readsPoints) {
  if (reply["forced_logout"].boolean() == true)
    return app_.get<contracts::Account>().forcedLogout();

  if (const auto url = reply["remote_popup"].text()) showRemotePopup(*url);
  if (const auto slot = reply["ads_type"].text()) {
    // An empty slot is the server's slip, not ours: no ad, and a line for the developer.
    if (slot->empty()) {
      vxprint(app_, "a reply asked for an ad without naming its slot");
    } else {
      app_.get<contracts::Ads>().show(*slot);
    }
  }
  if (readsPoints && reply["time_is_money"].number()) {
    app_.userInfoData.point = reply["time_is_money"].intOr();
    app_.get<SetUserInfo>().reload();
    app_.get<contracts::Drawers>().changeInfo();
  }
  if (reply.reason() == "invalid token" && app_.userInfoData.signedIn()) {
    app_.get<contracts::Account>().blockInvalidToken();
  }
}

}  // namespace vx::core

// The server's own connection pages for a social network, which the app shows in a web page: a
// consent page for the account, and the callback that connects it and ends on the app's
// completion address with the result.
#include "server/endpoints/groups.h"
#include "server/http/html.h"
#include "server/model/connections.h"
#include "server/model/sessions.h"
#include "server/model/users.h"
#include "server/util/crypto.h"

namespace server {
namespace {

// The app's completion prefix: it reads `result` there and closes the page.
constexpr char kDone[] = "/site/oauth_done";

// As with the Twitter hand-off, an id alone connects nothing (see issueHandOff).
Page consent(Call& call, const std::string& network) {
  const std::string name = network == kTwitter ? "Twitter" : "Facebook";
  const Id uid = call.integer("uid");
  const auto ticket = issueHandOff(call, uid, network);
  if (!ticket) return withoutSession(call, name);
  const User user = requireUser(call, uid);
  const auto say = [&](const Localized& text) { return text.in(user.language); };
  const std::string answer = "/account/oauth/callback.php?ticket=" + *ticket + "&allow=";
  return htmlPage(name + say({"（テスト用）", " (stand-in)"}),
                  paragraph(say({"このアカウントと連携しますか？", "Connect this account?"})) +
                      linkButton(say({"連携する", "Connect"}), answer + "1", Emphasis::primary) +
                      linkButton(say({"やめる", "Cancel"}), answer + "0", Emphasis::quiet) +
                      footnote(say({"これはローカルサーバーの代用ページです。",
                                    "This page is the local server's stand-in."})));
}

Page callback(Call& call) {
  const auto handOff = redeemHandOff(call, call.optionalText("ticket").value_or(""));
  const bool connect = handOff && call.flag("allow");
  if (connect) connectNetwork(call, handOff->uid, handOff->network);
  return {.status = 302,
          .location = call.url(kDone) + "?result=" + (connect ? "connect" : "cancel")};
}

}  // namespace

Page withoutSession(const Call& call, std::string_view network) {
  // In the language of whoever is signed in to the web view, if anybody is.
  const Id viewer = sessionUser(call, call.cookie(kSessionCookie));
  const std::string language = viewer != 0 ? requireUser(call, viewer).language : call.language();
  const auto say = [&](const Localized& text) { return text.in(language); };
  return htmlPage(
      std::string(network) + say({"連携", " connection"}),
      paragraph(
          say({"このページからは連携できません。連携するアカウントでVoxiroアプリにログインし、"
               "アプリから開いてください。",
               "This page connects nothing by itself. Sign in to the Voxiro app with the "
               "account to connect, and open it from the app."})));
}

void addOAuthPages(Api& api) {
  for (const char* network : {kTwitter, kFacebook}) {
    api.page(std::string("/account/oauth/") + network,
             [network = std::string(network)](Call& call) { return consent(call, network); });
  }
  api.page("/account/oauth/callback.php", callback);
}

}  // namespace server

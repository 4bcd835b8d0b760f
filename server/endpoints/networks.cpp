// Connecting Twitter and Facebook. The server plays Twitter's part of the hand-off itself.
#include "server/endpoints/groups.h"
#include "server/http/html.h"
#include "server/model/connections.h"
#include "server/model/users.h"
#include "server/util/crypto.h"

namespace server {
namespace {

// One of the app's `productSiteUrls`. The app closes its web view instead of loading it.
constexpr char kProductSite[] = "/site/";
constexpr std::size_t kKeyBytes = 16;

// The page names the account it is for, and its answer connects the account that the ticket was
// issued for, whatever else the address says (see issueHandOff).
Page askForConsent(Call& call) {
  const Id uid = call.integer("uid");
  const auto ticket = issueHandOff(call, uid, kTwitter);
  if (!ticket) return withoutSession(call, "Twitter");
  const User user = requireUser(call, uid);
  const auto say = [&](const Localized& text) { return text.in(user.language); };
  const std::string answer = "/twitter/authorize.php?ticket=" + *ticket + "&allow=";
  return htmlPage(
      say({"Twitter連携（テスト用）", "Twitter (stand-in)"}),
      paragraph(
          say({"「", "Allow the Voxiro account of “"}) + user.username +
          say({"」さんのVoxiroアカウントが、あなたのTwitterでツイートすることを許可しますか？",
               "” to tweet on your Twitter?"})) +
          linkButton(say({"許可する", "Allow"}), answer + "1", Emphasis::primary) +
          linkButton(say({"許可しない", "Deny"}), answer + "0", Emphasis::quiet) +
          footnote(say({"これはローカルサーバーの代用ページです。Twitterには何も送信されません。",
                        "This page is the local server's stand-in. Nothing reaches Twitter."})));
}

// The app takes the two values in the last address as the sign of success and has no other use for
// them, so they are not kept.
Page finishHandOff(Call& call) {
  const auto handOff = redeemHandOff(call, call.text("ticket"));
  std::string address = call.url(kProductSite);
  if (handOff && handOff->network == kTwitter && call.flag("allow")) {
    connectNetwork(call, handOff->uid, kTwitter);
    address +=
        "?oauth_token=" + randomHex(kKeyBytes) + "&oauth_token_secret=" + randomHex(kKeyBytes);
  }
  return {.status = 302, .location = address};
}

// Nothing is ever posted with the access token, so it is not kept either.
Json connectFacebook(Call& call) {
  if (!call.optionalText("fbId")) throw Failure("missing fbId");
  connectNetwork(call, call.uid(), kFacebook);
  return {};
}

Json disconnect(Call& call) {
  const std::string network = call.text("type");
  if (network != kTwitter && network != kFacebook) throw Failure("invalid type");
  disconnectNetwork(call, call.uid(), network);
  return {};
}

Json followOfficialAccount(Call& call) {
  requireConnected(call, call.uid(), kTwitter);
  call.db.run("UPDATE connections SET follows_official = 1 WHERE user_id = ? AND network = ?",
              call.uid(), kTwitter);
  return {};
}

void addConnections(const Call& call, Id uid, Json& profile) {
  if (uid != call.uid()) return;
  profile["connect_twitter"] = isConnected(call, uid, kTwitter);
  profile["connect_facebook"] = isConnected(call, uid, kFacebook);
}

}  // namespace

void addNetworks(Api& api) {
  api.schema(kConnectionSchema);
  api.schema(kHandOffSchema);
  api.hooks.profile.push_back(addConnections);
  api.page("/twitter/getToken.php", askForConsent);
  api.page("/twitter/authorize.php", finishHandOff);
  api.post("/account/post_facebook_info.php", connectFacebook);
  api.post("/account/disconnect_sns.php", disconnect);
  api.post("/friendships/follow_twitter_account.php", followOfficialAccount);
}

}  // namespace server

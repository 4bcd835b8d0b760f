// Twitter's OAuth 1.0a endpoints and its status update, played by the server for the app's older
// on-device client. Every request must carry a good signature of the one consumer that the
// server's settings name; without one, everything is refused.
#include <algorithm>

#include "server/endpoints/groups.h"
#include "server/http/html.h"
#include "server/model/connections.h"
#include "server/model/users.h"
#include "server/util/crypto.h"
#include "server/util/json.h"
#include "server/util/oauth.h"

namespace server {
namespace {

constexpr char kBase[] = "/twitter-api";
constexpr std::size_t kKeyBytes = 16;
constexpr Time kRequestTokenLifetime = 15 * 60;
constexpr std::size_t kMaxStatusLength = 280;

constexpr char kSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS twitter_api_tokens (
  token TEXT PRIMARY KEY,
  secret TEXT NOT NULL,
  kind TEXT NOT NULL,
  callback TEXT NOT NULL DEFAULT '',
  verifier TEXT NOT NULL DEFAULT '',
  account_id TEXT NOT NULL DEFAULT '',
  screen_name TEXT NOT NULL DEFAULT '',
  expires_at INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS twitter_api_statuses (
  id INTEGER PRIMARY KEY,
  account_id TEXT NOT NULL,
  text TEXT NOT NULL,
  created_at INTEGER NOT NULL);
)sql";

Page plain(std::string body, int status = 200) {
  return {.body = std::move(body), .contentType = "text/plain; charset=utf-8", .status = status};
}

Page refusal(std::string_view message, int status = 401) {
  return {.body = Json{{"errors", Json::array({Json{{"message", message}}})}}.dump(),
          .contentType = "application/json",
          .status = status};
}

struct Signed {
  OAuthParameters oauth;
  std::string tokenSecret;
};

// The request's OAuth parameters when its consumer is ours and its signature holds under the
// secret of the token it names (of the given kind), or none.
std::optional<Signed> verify(const Call& call, const TwitterConsumer& consumer,
                             std::string_view kind) {
  if (consumer.key.empty() || consumer.secret.empty()) return std::nullopt;
  auto oauth = readOAuthHeader(call.authorization());
  if (!oauth || (*oauth)["oauth_consumer_key"] != consumer.key ||
      (*oauth)["oauth_signature_method"] != "HMAC-SHA1") {
    return std::nullopt;
  }
  std::string tokenSecret;
  if (!kind.empty()) {
    const auto row = call.db.first(
        "SELECT secret FROM twitter_api_tokens WHERE token = ? AND kind = ? "
        "AND (expires_at = 0 OR expires_at > ?)",
        (*oauth)["oauth_token"], kind, call.now());
    if (!row) return std::nullopt;
    tokenSecret = row->text("secret");
  }
  std::multimap<std::string, std::string> parameters(oauth->begin(), oauth->end());
  for (const auto& [name, value] : call.fields()) parameters.emplace(name, value);
  const std::string expected = oauthSignature(call.method(), call.url(call.path()), parameters,
                                              consumer.secret, tokenSecret);
  if ((*oauth)["oauth_signature"] != expected) return std::nullopt;
  return Signed{std::move(*oauth), std::move(tokenSecret)};
}

Page requestToken(Call& call, const TwitterConsumer& consumer) {
  auto request = verify(call, consumer, "");
  if (!request || request->oauth["oauth_callback"].empty()) return plain("invalid signature", 401);
  const std::string token = randomHex(kKeyBytes);
  const std::string secret = randomHex(kKeyBytes);
  call.db.run("DELETE FROM twitter_api_tokens WHERE kind = 'request' AND expires_at <= ?",
              call.now());
  call.db.run(
      "INSERT INTO twitter_api_tokens (token, secret, kind, callback, expires_at) "
      "VALUES (?, ?, 'request', ?, ?)",
      token, secret, request->oauth["oauth_callback"], call.now() + kRequestTokenLifetime);
  return plain("oauth_token=" + token + "&oauth_token_secret=" + secret +
               "&oauth_callback_confirmed=true");
}

// The consent page. Its answer goes back to the consumer's callback, as the service's does.
Page authorize(Call& call) {
  const std::string token = call.text("oauth_token");
  const auto row = call.db.first(
      "SELECT callback FROM twitter_api_tokens WHERE token = ? AND kind = 'request' AND "
      "expires_at > ?",
      token, call.now());
  if (!row) return failurePage("invalid oauth_token", 404);
  const std::string callback = row->text("callback");
  const std::string joiner = callback.find('?') == std::string::npos ? "?" : "&";
  if (const auto answer = call.optionalText("answer")) {
    if (*answer != "allow") {
      call.db.run("DELETE FROM twitter_api_tokens WHERE token = ?", token);
      return {.status = 302, .location = callback + joiner + "denied=" + token};
    }
    const std::string verifier = randomHex(kKeyBytes);
    call.db.run(
        "UPDATE twitter_api_tokens SET verifier = ?, account_id = ?, screen_name = ? "
        "WHERE token = ?",
        verifier, std::to_string(call.now()) + randomHex(2), "standin_" + randomHex(2), token);
    return {.status = 302,
            .location = callback + joiner + "oauth_token=" + token + "&oauth_verifier=" + verifier};
  }
  const std::string self =
      std::string(kBase) + "/oauth/authorize?oauth_token=" + token + "&answer=";
  // The service does not know which app's user is asking, so its page reads in both languages.
  const auto say = [](const Localized& text) { return text.ja + " / " + text.en; };
  return htmlPage(
      say({"Twitter（テスト用）", "Twitter (stand-in)"}),
      paragraph(say({"このアプリがあなたのアカウントでツイートすることを許可しますか？",
                     "Allow this app to tweet from your account?"})) +
          linkButton(say({"許可する", "Authorize app"}), self + "allow", Emphasis::primary) +
          linkButton(say({"キャンセル", "Cancel"}), self + "deny", Emphasis::quiet) +
          footnote(say({"これはローカルサーバーの代用ページです。Twitterには何も送信されません。",
                        "This page is the local server's stand-in. Nothing reaches Twitter."})));
}

Page accessToken(Call& call, const TwitterConsumer& consumer) {
  auto request = verify(call, consumer, "request");
  if (!request) return plain("invalid signature", 401);
  const std::string requestToken = request->oauth["oauth_token"];
  const auto row = call.db.first(
      "DELETE FROM twitter_api_tokens WHERE token = ? AND kind = 'request' AND verifier != '' "
      "AND verifier = ? RETURNING account_id, screen_name",
      requestToken, request->oauth["oauth_verifier"]);
  if (!row) return plain("invalid verifier", 401);
  const std::string token = row->text("account_id") + "-" + randomHex(kKeyBytes);
  const std::string secret = randomHex(kKeyBytes);
  call.db.run(
      "INSERT INTO twitter_api_tokens (token, secret, kind, account_id, screen_name) "
      "VALUES (?, ?, 'access', ?, ?)",
      token, secret, row->text("account_id"), row->text("screen_name"));
  return plain("oauth_token=" + token + "&oauth_token_secret=" + secret +
               "&user_id=" + row->text("account_id") + "&screen_name=" + row->text("screen_name"));
}

Page updateStatus(Call& call, const TwitterConsumer& consumer) {
  auto request = verify(call, consumer, "access");
  if (!request) return refusal("Could not authenticate you.");
  const std::string status = call.has("status") ? call.text("status") : "";
  const auto length = utf8Length(status);
  if (!length || *length == 0 || *length > kMaxStatusLength) {
    return refusal("Status is empty or over the limit.", 403);
  }
  const std::string account =
      call.db
          .first("SELECT account_id FROM twitter_api_tokens WHERE token = ?",
                 request->oauth["oauth_token"])
          ->text("account_id");
  call.db.run("INSERT INTO twitter_api_statuses (account_id, text, created_at) VALUES (?, ?, ?)",
              account, status, call.now());
  const Id id = call.db.integer("SELECT last_insert_rowid()");
  return {.body = Json{{"id_str", std::to_string(id)}, {"text", status}}.dump(),
          .contentType = "application/json"};
}

// The app reports the account that it authorised. Only a token that this stand-in issued, with
// its secret, connects the caller.
Json reportAccount(Call& call) {
  if (!call.db.exists(
          "SELECT 1 FROM twitter_api_tokens WHERE token = ? AND secret = ? AND kind = 'access'",
          call.text("tw_token"), call.text("tw_secret"))) {
    throw Failure("invalid tw_token");
  }
  connectNetwork(call, call.uid(), kTwitter);
  return {};
}

}  // namespace

void addTwitterApi(Api& api, const TwitterConsumer& consumer) {
  api.schema(kSchema);
  const std::string base = kBase;
  api.page(base + "/oauth/request_token",
           [consumer](Call& call) { return requestToken(call, consumer); });
  api.page(base + "/oauth/authorize", authorize);
  api.page(base + "/oauth/access_token",
           [consumer](Call& call) { return accessToken(call, consumer); });
  api.page(base + "/1.1/statuses/update.json",
           [consumer](Call& call) { return updateStatus(call, consumer); });
  api.post("/account/post_twitter_info.php", reportAccount);
}

}  // namespace server

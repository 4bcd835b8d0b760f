#include "platform/oauth_client.h"

namespace vx::oauth {
namespace {

constexpr double kTimeout = 30'000;

std::string formBody(const Parameters& parameters) {
  std::string body;
  for (const Parameter& p : parameters) {
    if (!body.empty()) body += '&';
    body += percentEncode(p.name) + "=" + percentEncode(p.value);
  }
  return body;
}

HttpRequest signedPost(const std::string& endpoint, const Credentials& credentials,
                       Parameters extra, const Parameters& body = {}) {
  const Request request{.method = "POST", .url = endpoint, .body = body, .extra = std::move(extra)};
  return {.url = endpoint,
          .method = "POST",
          .headers = {{"Authorization", authorizationHeader(credentials, request)},
                      {"Content-Type", "application/x-www-form-urlencoded"}},
          .body = formBody(body),
          .timeout = kTimeout};
}

}  // namespace

std::map<std::string, std::string> responseToTable(std::string_view text) {
  std::map<std::string, std::string> table;
  for (const Parameter& p : decodeForm(text)) table[p.name] = p.value;
  return table;
}

void Client::requestToken(Lifetime owner, const std::string& endpoint, const Credentials& consumer,
                          const std::string& callback, TokenDone done) {
  network_.request(owner, signedPost(endpoint, consumer, {{"oauth_callback", callback}}),
                   [done = std::move(done)](const NetworkEvent& reply) {
                     auto table = responseToTable(reply.ok() ? reply.response : "");
                     if (table["oauth_token"].empty()) return done(std::nullopt);
                     done(TokenPair{table["oauth_token"], table["oauth_token_secret"]});
                   });
}

void Client::accessToken(Lifetime owner, const std::string& endpoint, const Credentials& consumer,
                         const std::string& verifier,
                         std::function<void(const std::string&)> done) {
  network_.request(owner, signedPost(endpoint, consumer, {{"oauth_verifier", verifier}}),
                   [done = std::move(done)](const NetworkEvent& reply) {
                     done(reply.ok() ? reply.response : "");
                   });
}

void Client::signedRequest(Lifetime owner, const std::string& method, const std::string& endpoint,
                           const Parameters& parameters, const Credentials& credentials,
                           NetworkListener done) {
  if (method == "GET") {
    const std::string url = endpoint + (parameters.empty() ? "" : "?" + formBody(parameters));
    const Request request{.method = "GET", .url = url};
    network_.request(owner,
                     {.url = url,
                      .headers = {{"Authorization", authorizationHeader(credentials, request)}},
                      .timeout = kTimeout},
                     std::move(done));
    return;
  }
  network_.request(owner, signedPost(endpoint, credentials, {}, parameters), std::move(done));
}

}  // namespace vx::oauth

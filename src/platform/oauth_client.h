// The three exchanges of a client with an OAuth 1.0a service: temporary credentials, the token
// credentials for a verifier, and signed requests made with those.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/network.h"
#include "platform/oauth.h"

namespace vx::oauth {

struct TokenPair {
  std::string token;
  std::string tokenSecret;
};

class Client {
 public:
  explicit Client(Network& network) : network_(network) {}

  // Nothing when the service gave no token.
  using TokenDone = std::function<void(const std::optional<TokenPair>&)>;
  void requestToken(Lifetime owner, const std::string& endpoint, const Credentials& consumer,
                    const std::string& callback, TokenDone done);

  // `consumer` carries the request token and its secret. `done` gets the service's reply text
  // ("" when no 200 came).
  void accessToken(Lifetime owner, const std::string& endpoint, const Credentials& consumer,
                   const std::string& verifier, std::function<void(const std::string&)> done);

  // A form POST (or a GET with the parameters in the query), signed with all four credentials.
  void signedRequest(Lifetime owner, const std::string& method, const std::string& endpoint,
                     const Parameters& parameters, const Credentials& credentials,
                     NetworkListener done);

 private:
  Network& network_;
};

// "a=1&b=2" as a table by name; a value runs to the next "&" or to the end.
std::map<std::string, std::string> responseToTable(std::string_view text);

}  // namespace vx::oauth

// Checking OAuth 1.0a signatures (HMAC-SHA1), as the service whose part the server plays checks
// them. Written apart from the app's signing, so that a mistake in one is caught by the other.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server {

using OAuthParameters = std::map<std::string, std::string, std::less<>>;

// The parameters of an "OAuth ..." Authorization header; nothing for another header. The listener
// hands header values over already percent-decoded, so they are taken as they stand.
std::optional<OAuthParameters> readOAuthHeader(std::string_view header);

// The base64 signature of a request: its method, its address without the query, every parameter
// of the query, the form and the header (but the signature and the realm), under the two secrets.
std::string oauthSignature(std::string_view method, std::string_view url,
                           const std::multimap<std::string, std::string>& parameters,
                           std::string_view consumerSecret, std::string_view tokenSecret);

}  // namespace server

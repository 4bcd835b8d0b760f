// Signing of requests with OAuth 1.0a (HMAC-SHA1), the way a client on the device signs them
// before it talks to a service directly.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx::oauth {

struct Parameter {
  std::string name;
  std::string value;
  friend bool operator==(const Parameter&, const Parameter&) = default;
};
using Parameters = std::vector<Parameter>;

// Percent-encoding as the signature needs it: every byte but the unreserved characters of
// RFC 3986 (letters, digits, "-", ".", "_", "~") becomes "%" and two upper-case hex digits.
std::string percentEncode(std::string_view text);

// The parameters of a query or of a form body, decoded ("+" is a blank). A name without "="
// has the empty value.
Parameters decodeForm(std::string_view form);

// The signature base string: the method, the base address (scheme and host in lower case, the
// default port dropped, no query) and the normalised parameters, those of the address's query
// included, each percent-encoded and joined by "&".
std::string baseString(std::string_view method, std::string_view url, const Parameters& parameters);

// HMAC-SHA1 of the base string under the consumer and token secrets, in base64.
std::string signature(std::string_view base, std::string_view consumerSecret,
                      std::string_view tokenSecret);

struct Credentials {
  std::string consumerKey;
  std::string consumerSecret;
  std::string token;  // empty before the user has authorised
  std::string tokenSecret;
};

struct Request {
  std::string method = "POST";
  std::string url;              // may carry a query
  Parameters body;              // a form body, signed with the rest
  Parameters extra;             // protocol parameters of one step: oauth_callback, oauth_verifier
  std::string nonce;            // a fresh random text when empty
  std::string timestamp;        // the seconds of the epoch when empty
  std::string version = "1.0";  // left out when empty
};

// The protocol parameters of a request, signature included.
Parameters protocolParameters(const Credentials& credentials, const Request& request);

// The value of the Authorization header: "OAuth " and the protocol parameters.
std::string authorizationHeader(const Credentials& credentials, const Request& request);

}  // namespace vx::oauth

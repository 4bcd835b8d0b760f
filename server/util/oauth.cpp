#include "server/util/oauth.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace server {
namespace {

std::string encode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace

std::optional<OAuthParameters> readOAuthHeader(std::string_view header) {
  constexpr std::string_view kScheme = "OAuth ";
  if (!header.starts_with(kScheme)) return std::nullopt;
  header.remove_prefix(kScheme.size());
  OAuthParameters parameters;
  while (!header.empty()) {
    while (!header.empty() && (header.front() == ' ' || header.front() == ','))
      header.remove_prefix(1);
    const auto equals = header.find("=\"");
    if (equals == std::string_view::npos) break;
    const auto close = header.find('"', equals + 2);
    if (close == std::string_view::npos) return std::nullopt;
    parameters[std::string(header.substr(0, equals))] =
        std::string(header.substr(equals + 2, close - equals - 2));
    header.remove_prefix(close + 1);
  }
  return parameters;
}

std::string oauthSignature(std::string_view method, std::string_view url,
                           const std::multimap<std::string, std::string>& parameters,
                           std::string_view consumerSecret, std::string_view tokenSecret) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const auto& [name, value] : parameters) {
    if (name != "oauth_signature" && name != "realm")
      pairs.emplace_back(encode(name), encode(value));
  }
  std::sort(pairs.begin(), pairs.end());
  std::string joined;
  for (const auto& [name, value] : pairs)
    joined += (joined.empty() ? "" : "&") + name + "=" + value;
  const std::string base =
      std::string(method) + "&" + encode(url.substr(0, url.find('?'))) + "&" + encode(joined);
  const std::string key = encode(consumerSecret) + "&" + encode(tokenSecret);

  std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
  unsigned size = 0;
  HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()),
       reinterpret_cast<const unsigned char*>(base.data()), base.size(), mac.data(), &size);
  std::string out(4 * ((size + 2) / 3) + 1, '\0');
  out.resize(static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                                      mac.data(), static_cast<int>(size))));
  return out;
}

}  // namespace server

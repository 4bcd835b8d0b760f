#include "platform/oauth.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "platform/crypto.h"
#include "platform/openssl_functions.h"

namespace vx::oauth {
namespace {

constexpr std::string_view kHex = "0123456789ABCDEF";

bool isUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string formDecode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      decoded += ' ';
    } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
               hexValue(text[i + 2]) >= 0) {
      decoded += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      decoded += c;
    }
  }
  return decoded;
}

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The address without query or fragment, scheme and host in lower case, default port dropped.
std::string baseUri(std::string_view url) {
  url = url.substr(0, url.find_first_of("?#"));
  const auto schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return std::string(url);
  const std::string scheme = lower(url.substr(0, schemeEnd));
  std::string_view rest = url.substr(schemeEnd + 3);
  const auto pathStart = rest.find('/');
  std::string authority = lower(rest.substr(0, pathStart));
  const std::string path =
      pathStart == std::string_view::npos ? "/" : std::string(rest.substr(pathStart));
  const std::string defaultPort = scheme == "https" ? ":443" : scheme == "http" ? ":80" : "";
  if (!defaultPort.empty() && authority.ends_with(defaultPort))
    authority.resize(authority.size() - defaultPort.size());
  return scheme + "://" + authority + path;
}

std::string base64(const unsigned char* bytes, std::size_t size) {
  std::string out(4 * ((size + 2) / 3) + 1, '\0');
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes, static_cast<int>(size));
  out.resize(static_cast<std::size_t>(std::max(written, 0)));
  return out;
}

}  // namespace

std::string percentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    if (isUnreserved(c)) {
      encoded += c;
    } else {
      const auto byte = static_cast<unsigned char>(c);
      encoded += {'%', kHex[byte / 16], kHex[byte % 16]};
    }
  }
  return encoded;
}

Parameters decodeForm(std::string_view form) {
  Parameters parameters;
  while (!form.empty()) {
    const auto end = form.find('&');
    const std::string_view pair = form.substr(0, end);
    if (!pair.empty()) {
      const auto equals = pair.find('=');
      parameters.push_back(
          {formDecode(pair.substr(0, equals)),
           equals == std::string_view::npos ? "" : formDecode(pair.substr(equals + 1))});
    }
    if (end == std::string_view::npos) break;
    form.remove_prefix(end + 1);
  }
  return parameters;
}

std::string baseString(std::string_view method, std::string_view url,
                       const Parameters& parameters) {
  Parameters all = parameters;
  const auto query = url.find('?');
  if (query != std::string_view::npos) {
    const std::string_view rest = url.substr(query + 1);
    const Parameters fromQuery = decodeForm(rest.substr(0, rest.find('#')));
    all.insert(all.end(), fromQuery.begin(), fromQuery.end());
  }
  std::vector<std::pair<std::string, std::string>> encoded;
  for (const Parameter& p : all) {
    if (p.name == "oauth_signature" || p.name == "realm") continue;
    encoded.emplace_back(percentEncode(p.name), percentEncode(p.value));
  }
  std::sort(encoded.begin(), encoded.end());
  std::string normalised;
  for (const auto& [name, value] : encoded) {
    if (!normalised.empty()) normalised += '&';
    normalised += name + "=" + value;
  }
  std::string upperMethod(method);
  std::transform(upperMethod.begin(), upperMethod.end(), upperMethod.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upperMethod + "&" + percentEncode(baseUri(url)) + "&" + percentEncode(normalised);
}

std::string signature(std::string_view base, std::string_view consumerSecret,
                      std::string_view tokenSecret) {
  const std::string key = percentEncode(consumerSecret) + "&" + percentEncode(tokenSecret);
  std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
  unsigned size = 0;
  HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()),
       reinterpret_cast<const unsigned char*>(base.data()), base.size(), mac.data(), &size);
  return base64(mac.data(), size);
}

Parameters protocolParameters(const Credentials& credentials, const Request& request) {
  Parameters protocol{
      {"oauth_consumer_key", credentials.consumerKey},
      {"oauth_nonce", request.nonce.empty() ? randomText(32,
                                                         "abcdefghijklmnopqrstuvwxyz"
                                                         "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")
                                            : request.nonce},
      {"oauth_signature_method", "HMAC-SHA1"},
      {"oauth_timestamp",
       request.timestamp.empty()
           ? std::to_string(std::chrono::duration_cast<std::chrono::seconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count())
           : request.timestamp},
  };
  if (!credentials.token.empty()) protocol.push_back({"oauth_token", credentials.token});
  if (!request.version.empty()) protocol.push_back({"oauth_version", request.version});
  protocol.insert(protocol.end(), request.extra.begin(), request.extra.end());

  Parameters signedOnes = protocol;
  signedOnes.insert(signedOnes.end(), request.body.begin(), request.body.end());
  protocol.push_back(
      {"oauth_signature", signature(baseString(request.method, request.url, signedOnes),
                                    credentials.consumerSecret, credentials.tokenSecret)});
  std::sort(protocol.begin(), protocol.end(),
            [](const Parameter& a, const Parameter& b) { return a.name < b.name; });
  return protocol;
}

std::string authorizationHeader(const Credentials& credentials, const Request& request) {
  std::string header = "OAuth ";
  bool first = true;
  for (const Parameter& p : protocolParameters(credentials, request)) {
    if (!first) header += ", ";
    first = false;
    header += percentEncode(p.name) + "=\"" + percentEncode(p.value) + "\"";
  }
  return header;
}

}  // namespace vx::oauth

#include "platform/oauth.h"

#include <gtest/gtest.h>

namespace vx::oauth {
namespace {

TEST(OAuth, EncodesAllButTheUnreservedCharacters) {
  EXPECT_EQ(percentEncode("Ladies + Gentlemen"), "Ladies%20%2B%20Gentlemen");
  EXPECT_EQ(percentEncode("An encoded string!"), "An%20encoded%20string%21");
  EXPECT_EQ(percentEncode("Dogs, Cats & Mice"), "Dogs%2C%20Cats%20%26%20Mice");
  EXPECT_EQ(percentEncode("-._~azAZ09"), "-._~azAZ09");
  EXPECT_EQ(percentEncode("☃"), "%E2%98%83");
  EXPECT_EQ(percentEncode(std::string_view("\0/", 2)), "%00%2F");
}

TEST(OAuth, DecodesFormsAsTheyAreSent) {
  const Parameters expected{{"c2", ""}, {"a3", "2 q"}, {"b5", "=%3D"}, {"bad", "%zz%4"}};
  EXPECT_EQ(decodeForm("c2&a3=2+q&&b5=%3D%253D&bad=%zz%4"), expected);
}

// The worked example of RFC 5849, section 3.4.1: a query with encoded names and values, a form
// body, and the protocol parameters of the Authorization header (realm and signature left out).
TEST(OAuth, BuildsThePublishedBaseString) {
  const Parameters parameters = {
      {"oauth_consumer_key", "9djdj82h48djs9d2"},
      {"oauth_token", "kkk9d7dh3k39sjv7"},
      {"oauth_signature_method", "HMAC-SHA1"},
      {"oauth_timestamp", "137131201"},
      {"oauth_nonce", "7d8f3e4a"},
      {"realm", "Example"},
      {"oauth_signature", "ignored"},
  };
  Parameters all = parameters;
  for (Parameter& p : decodeForm("c2&a3=2+q")) all.push_back(p);
  EXPECT_EQ(
      baseString("POST", "http://EXAMPLE.COM:80/request?b5=%3D%253D&a3=a&c%40=&a2=r%20b", all),
      "POST&http%3A%2F%2Fexample.com%2Frequest&a2%3Dr%2520b%26a3%3D2%2520q"
      "%26a3%3Da%26b5%3D%253D%25253D%26c%2540%3D%26c2%3D%26oauth_consumer_key%3D9djdj82h48djs9d2"
      "%26oauth_nonce%3D7d8f3e4a%26oauth_signature_method%3DHMAC-SHA1"
      "%26oauth_timestamp%3D137131201%26oauth_token%3Dkkk9d7dh3k39sjv7");
}

TEST(OAuth, KeepsPortsAndPathsThatAreNotTheDefault) {
  EXPECT_TRUE(baseString("get", "https://www.example.net:8080/?q=1", {})
                  .starts_with("GET&https%3A%2F%2Fwww.example.net%3A8080%2F&q%3D1"));
  EXPECT_TRUE(baseString("GET", "HTTPS://Example.com:443", {})
                  .starts_with("GET&https%3A%2F%2Fexample.com%2F&"));
}

// The signed photo request of RFC 5849, section 1.2, whose secrets are published there.
TEST(OAuth, SignsThePublishedRequest) {
  const Credentials credentials{.consumerKey = "dpf43f3p2l4k3l03",
                                .consumerSecret = "kd94hf93k423kf44",
                                .token = "nnch734d00sl2jdk",
                                .tokenSecret = "pfkkdhi9sl3r4s00"};
  const Request request{.method = "GET",
                        .url = "http://photos.example.net/photos?file=vacation.jpg&size=original",
                        .nonce = "chapoH",
                        .timestamp = "137131202",
                        .version = ""};
  EXPECT_EQ(authorizationHeader(credentials, request),
            "OAuth oauth_consumer_key=\"dpf43f3p2l4k3l03\", oauth_nonce=\"chapoH\", "
            "oauth_signature=\"MdpQcU8iPSUjWoN%2FUDMsK2sui9I%3D\", "
            "oauth_signature_method=\"HMAC-SHA1\", oauth_timestamp=\"137131202\", "
            "oauth_token=\"nnch734d00sl2jdk\"");
}

TEST(OAuth, SignsATemporaryCredentialRequestWithItsCallback) {
  const Credentials credentials{.consumerKey = "dpf43f3p2l4k3l03",
                                .consumerSecret = "kd94hf93k423kf44"};
  const Request request{.method = "POST",
                        .url = "https://photos.example.net/initiate",
                        .extra = {{"oauth_callback", "http://printer.example.com/ready"}},
                        .nonce = "wIjqoS",
                        .timestamp = "137131200",
                        .version = ""};
  const Parameters protocol = protocolParameters(credentials, request);
  const auto find = [&](std::string_view name) {
    for (const Parameter& p : protocol)
      if (p.name == name) return p.value;
    return std::string("(none)");
  };
  EXPECT_EQ(find("oauth_signature"), "74KNZJeDHnMBp0EMJ9ZHt/XKycU=");
  EXPECT_EQ(find("oauth_token"), "(none)");
}

TEST(OAuth, FillsInAFreshNonceAndTheTime) {
  const Credentials credentials{.consumerKey = "k", .consumerSecret = "s"};
  const Request request{.url = "https://api.example.com/1/statuses/update.json",
                        .body = {{"status", "Hello Ladies + Gentlemen, a signed OAuth request!"}}};
  const std::string one = authorizationHeader(credentials, request);
  const std::string two = authorizationHeader(credentials, request);
  EXPECT_NE(one, two);
  EXPECT_NE(one.find("oauth_version=\"1.0\""), std::string::npos);
  EXPECT_EQ(one.find("status"), std::string::npos);
}

}  // namespace
}  // namespace vx::oauth

#include "contracts/vxconfig.h"

#include <algorithm>

#include "platform/network.h"

namespace vx {

namespace {

// The local server stands in for that network too, under the other name of the loopback address.
std::string adHostOf(const std::string& url) {
  std::string host = hostOf(url);
  if (host.starts_with("127.0.0.1")) host.replace(0, 9, "localhost");
  return host;
}

}  // namespace

Vxconfig Vxconfig::forServer(std::string url) {
  while (url.ends_with('/')) url.pop_back();
  return {.urlBase = url,
          .urlBaseAudio = url,
          .urlBaseImage = url,
          .maintenanceUrl = url + "/maintenance.json",
          .sampleVideoUrl = url + "/media/sample-video.mp4",
          .webHost = url,
          .defaultCommentUrl = url + "/",
          .menuDefaultCommentUrl = url + "/",
          .infoSiteUrl = url + "/info",
          .productSiteUrls = {url + "/site"},
          .oauthDonePrefix = url + "/site",
          .adHost = adHostOf(url),
          .webURL = url + "/twitter-api/callback",
          .twitterApiUrl = url + "/twitter-api"};
}

bool Vxconfig::isOwnServer(std::string_view url) const {
  // The slash keeps "http://host.evil" and "http://host@evil" from passing as "http://host".
  return std::ranges::any_of(std::array{&urlBase, &urlBaseAudio, &urlBaseImage},
                             [&](const std::string* base) { return url.starts_with(*base + '/'); });
}

}  // namespace vx

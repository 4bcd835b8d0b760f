#include "contracts/vxconfig.h"

#include <algorithm>

namespace vx {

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
          .webURL = url + "/twitter-api/callback",
          .twitterApiUrl = url + "/twitter-api"};
}

bool Vxconfig::isOwnServer(std::string_view url) const {
  // The slash keeps "http://host.evil" and "http://host@evil" from passing as "http://host".
  return std::ranges::any_of(std::array{&urlBase, &urlBaseAudio, &urlBaseImage},
                             [&](const std::string* base) { return url.starts_with(*base + '/'); });
}

}  // namespace vx

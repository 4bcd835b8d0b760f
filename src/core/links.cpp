#include "core/links.h"

#include <algorithm>
#include <array>

#include "contracts/ui.h"
#include "core/library.h"
#include "core/scene_library.h"
#include "platform/device.h"

namespace vx::core {

DeepLink::DeepLink(std::string text) : url(std::move(text)) {
  // Links come with and without a "?", so a key begins after any separator.
  for (const std::string& pair : split(replaceAll(url, "?", "&"), "&")) {
    const auto equals = pair.find('=');
    if (equals == pair.npos) continue;
    parameters.emplace(basename(pair.substr(0, equals)), url_decode(pair.substr(equals + 1)));
  }
}

std::string DeepLink::operator[](std::string_view key) const {
  const auto found = parameters.find(key);
  return found == parameters.end() ? std::string() : found->second;
}

void Links::addRoute(std::string page, Route route) { routes_[std::move(page)] = std::move(route); }

void Links::vxGotoScene(const std::string& url) {
  const DeepLink link(url);
  if (link.page().empty() && url.find("login") != url.npos) {
    handOffLogin(link);
  } else {
    gotoPage(url);
  }
}

void Links::gotoPage(const std::string& url) {
  const DeepLink link(url);
  if (link.page().empty() || !app_.userInfoData.signedIn()) return;
  const auto route = routes_.find(link.page());
  if (route == routes_.end()) return app_.get<contracts::Ui>().showPageNotFound();
  app_.get<SceneLibrary>().goHome();
  route->second(link);
}

void Links::handOffLogin(const DeepLink& link) {
  const UserInfoData& user = app_.userInfoData;
  const std::string scheme = link["app"];
  if (!user.signedIn() || std::ranges::count(app_.config.loginHandoffSchemes, scheme) == 0) return;
  app_.device().openURL(scheme + "://login?uid=" + user.id.text() +
                        "&token=" + url_encode(user.token));
}

bool Links::openURL(const std::string& url) {
  constexpr std::array kStores{"market://", "itms-apps://", "itms-appss://", "itms://"};
  const bool isStore =
      std::ranges::any_of(kStores, [&](const char* store) { return url.starts_with(store); });
  return (isWebAddress(url) || isStore) && app_.device().openURL(url);
}

}  // namespace vx::core
